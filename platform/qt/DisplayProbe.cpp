#include "polinom/qt/DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace polinom {
namespace {

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The platform the toolkit starts: the one QT_QPA_PLATFORM names (its first choice, without its
// arguments), else X, the only window system of this build.
std::string ChosenPlatform() {
    const char* chosen = Variable("QT_QPA_PLATFORM");
    if (chosen == nullptr) return "xcb";
    const std::string platform = chosen;
    return platform.substr(0, platform.find_first_of(":;"));
}

}  // namespace

std::string WhyNoDisplay() {
    if (ChosenPlatform() != "xcb") return {};
    const char* display = Variable("DISPLAY");
    if (display == nullptr) {
        return Variable("WAYLAND_DISPLAY") != nullptr
                   ? "no display to open a window on (DISPLAY is not set, and this build has no Wayland support)"
                   : "no display to open a window on (DISPLAY is not set)";
    }
    // A short-lived connection of our own: the toolkit would abort where this just fails.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable) return {};
    return std::string("cannot open display ") + display;
}

std::string NoDisplayLine(const std::string& why) { return "polinom: " + why + "; polinom-cli works without one\n"; }

}  // namespace polinom
