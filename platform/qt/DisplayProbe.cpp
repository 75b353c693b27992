#include "platform/qt/DisplayProbe.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// The toolkit's messages while it starts, held back until it is known whether it started.
std::vector<std::string>& HeldMessages() {
    static std::vector<std::string> held;
    return held;
}

void ExitWhenThePlatformCannotStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages().push_back(qFormatLogMessage(type, context, message).toStdString());
        return;
    }
    const char* chosen = Variable("QT_QPA_PLATFORM");
    const std::string line =
        NoDisplayLine(std::string("the Qt platform '") + (chosen != nullptr ? chosen : "xcb") + "' cannot start");
    static_cast<void>(std::fputs(line.c_str(), stderr));
    // At once: returning would abort, and the half-started toolkit must not be taken down.
    std::_Exit(1);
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

std::unique_ptr<QApplication> StartApplication(int& argument_count, char** arguments) {
    const QtMessageHandler previous = qInstallMessageHandler(ExitWhenThePlatformCannotStart);
    auto application = std::make_unique<QApplication>(argument_count, arguments);
    qInstallMessageHandler(previous);
    for (const std::string& message : HeldMessages()) static_cast<void>(std::fprintf(stderr, "%s\n", message.c_str()));
    HeldMessages().clear();
    return application;
}

}  // namespace polinom
