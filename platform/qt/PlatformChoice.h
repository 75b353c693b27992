// Which Qt platform the program starts on, chosen before the toolkit starts, as Qt chooses it
// and with X as the fallback a person expects.
#pragma once

#include <string>

namespace polinom {

// The environment variable NAME, or nullptr when it is not set or empty (as the toolkit reads it).
const char* EnvironmentValue(const char* name);

// The platform QT_QPA_PLATFORM names (its first choice, without its arguments), when it is set;
// otherwise "wayland" in a Wayland session whose compositor answers, where Qt's Wayland plugin is
// installed, and "xcb" (X) everywhere else.
std::string ChosenPlatform();

// A session that XDG_SESSION_TYPE says is Wayland, or, where it is not set, one with WAYLAND_DISPLAY.
bool WaylandSession();

// Whether QT_QPA_PLATFORM chose the platform; if not, the toolkit is to be told ChosenPlatform().
bool PlatformNamedByUser();

// Why a Wayland session's compositor cannot be used ("" when it can): its socket does not answer,
// or the toolkit has no Wayland plugin.
std::string WhyNoWayland();

}  // namespace polinom
