#include "platform/qt/PlatformChoice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace polinom {

const char* EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool WaylandSession() {
    const char* session = EnvironmentValue("XDG_SESSION_TYPE");
    if (session != nullptr) return std::strcmp(session, "wayland") == 0;
    return EnvironmentValue("WAYLAND_DISPLAY") != nullptr;
}

namespace {

// The compositor's socket as its clients find it: WAYLAND_DISPLAY (wayland-0 when not set), a
// path of its own when absolute, else in XDG_RUNTIME_DIR. Empty when there is no such place.
std::string WaylandSocket() {
    const char* name = EnvironmentValue("WAYLAND_DISPLAY");
    std::string display = name != nullptr ? name : "wayland-0";
    if (display.front() == '/') return display;
    const char* runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    return runtime != nullptr ? std::string(runtime) + "/" + display : std::string();
}

// A connection of our own, closed at once: the toolkit would abort where this just fails.
bool Answers(const std::string& socket_path) {
    sockaddr_un address{};
    if (socket_path.empty() || socket_path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return false;
    const bool connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(descriptor);
    return connected;
}

// Where Qt looks for its plugins (QT_PLUGIN_PATH and its own folder), asked before it starts.
bool WaylandPluginInstalled() {
    const QStringList pattern{QStringLiteral("libqwayland-*")};
    return std::ranges::any_of(QCoreApplication::libraryPaths(), [&pattern](const QString& folder) {
        return !QDir(folder + QStringLiteral("/platforms")).entryList(pattern, QDir::Files).isEmpty();
    });
}

}  // namespace

bool PlatformNamedByUser() { return EnvironmentValue("QT_QPA_PLATFORM") != nullptr; }

std::string WhyNoWayland() {
    const char* name = EnvironmentValue("WAYLAND_DISPLAY");
    const std::string display = name != nullptr ? name : "wayland-0";
    if (!Answers(WaylandSocket())) return "the Wayland display " + display + " does not answer";
    if (!WaylandPluginInstalled()) return "Qt's Wayland plugin is not installed";
    return {};
}

std::string ChosenPlatform() {
    if (const char* chosen = EnvironmentValue("QT_QPA_PLATFORM")) {
        const std::string platform = chosen;
        return platform.substr(0, platform.find_first_of(":;"));
    }
    return WaylandSession() && WhyNoWayland().empty() ? "wayland" : "xcb";
}

}  // namespace polinom
