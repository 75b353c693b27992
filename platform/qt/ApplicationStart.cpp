#include "platform/qt/ApplicationStart.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/NoDisplayLine.h"
#include "platform/qt/PlatformChoice.h"

namespace polinom {
namespace {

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
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = chosen != nullptr ? chosen : "xcb";
    const std::string line = NoDisplayLine("the Qt platform '" + platform + "' cannot start");
    static_cast<void>(std::fputs(line.c_str(), stderr));
    // At once: returning would abort, and the half-started toolkit must not be taken down.
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argument_count, char** arguments) {
    // The toolkit is told the platform chosen for it: left alone, it would take Wayland from
    // XDG_SESSION_TYPE even where its Wayland plugin is missing or the compositor is gone.
    if (!PlatformNamedByUser()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(ChosenPlatform()));
    const QtMessageHandler previous = qInstallMessageHandler(ExitWhenThePlatformCannotStart);
    auto application = std::make_unique<QApplication>(argument_count, arguments);
    qInstallMessageHandler(previous);
    for (const std::string& message : HeldMessages()) static_cast<void>(std::fprintf(stderr, "%s\n", message.c_str()));
    HeldMessages().clear();
    return application;
}

}  // namespace polinom
