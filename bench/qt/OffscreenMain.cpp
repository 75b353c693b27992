// Runs the benchmarks inside one Qt window system on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdlib>

#include "polinom/qt/QtWindowSystem.h"

namespace {

QtMessageHandler DefaultMessageHandler = nullptr;

// The offscreen platform warns about every window feature it lacks; the rest gets through.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    DefaultMessageHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    DefaultMessageHandler = qInstallMessageHandler(QuietOffscreenWarnings);
    const polinom::TQtWindowSystem window_system;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
