#include "platform/qt/DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace polinom {
namespace {

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string WhyNoDisplay() {
    if (Variable("QT_QPA_PLATFORM") != nullptr || Variable("WAYLAND_DISPLAY") != nullptr) return {};
    const char* display = Variable("DISPLAY");
    if (display == nullptr) return "no display to open a window on (DISPLAY is not set)";
    // A short-lived connection of our own: the toolkit would abort where this just fails.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable) return {};
    return std::string("cannot open display ") + display;
}

}  // namespace polinom
