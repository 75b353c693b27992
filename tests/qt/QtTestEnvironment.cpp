// One Qt window system for the whole test program, on Qt's offscreen platform so that no
// display is needed.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <memory>

#include "polinom/qt/QtWindowSystem.h"

namespace {

QtMessageHandler DefaultMessageHandler = nullptr;

// The offscreen platform warns about every window feature it lacks; the rest gets through.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    DefaultMessageHandler(type, context, message);
}

class TQtTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The screen the program is laid out for, unless a run names another platform.
        const char* platform = std::getenv("POLINOM_TEST_PLATFORM");
        setenv("QT_QPA_PLATFORM", platform != nullptr ? platform : "offscreen:configfile=" POLINOM_OFFSCREEN_SCREEN, 1);
        DefaultMessageHandler = qInstallMessageHandler(QuietOffscreenWarnings);
        FWindowSystem = std::make_unique<polinom::TQtWindowSystem>();
    }
    void TearDown() override { FWindowSystem.reset(); }

private:
    std::unique_ptr<polinom::TQtWindowSystem> FWindowSystem;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment = testing::AddGlobalTestEnvironment(new TQtTestEnvironment);

}  // namespace
