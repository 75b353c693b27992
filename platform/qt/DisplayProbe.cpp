#include "polinom/qt/DisplayProbe.h"

#include <xcb/xcb.h>

#include "platform/qt/NoDisplayLine.h"
#include "platform/qt/PlatformChoice.h"

namespace polinom {

std::string WhyNoDisplay() {
    if (ChosenPlatform() != "xcb") return {};
    const char* display = EnvironmentValue("DISPLAY");
    if (display == nullptr) {
        // A Wayland display that was there to be used, and why it was not.
        const std::string why_no_wayland = PlatformNamedByUser() || !WaylandSession() ? std::string() : WhyNoWayland();
        return why_no_wayland.empty()
                   ? "no display to open a window on (DISPLAY is not set)"
                   : "no display to open a window on (DISPLAY is not set, and " + why_no_wayland + ")";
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
