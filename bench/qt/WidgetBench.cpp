// What a user of a program built on TPolinomWidget waits for: from the assignment of two typed
// lines (as QStrings) to the result painted, with every message box the component opens on the
// way opened and dismissed at once, as a person pressing Enter without reading would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "CoefficientLines.h"
#include "polinom/widgets/PolinomWidget.h"

namespace polinom::bench {
namespace {

void AssignmentToPaint(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const QStringList lines{QString::fromStdString(RandomCoefficientLine(count, 1).Text),
                            QString::fromStdString(RandomCoefficientLine(count, 2).Text)};
    QTimer dismisser;
    dismisser.setInterval(0);
    QObject::connect(&dismisser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
    });
    dismisser.start();
    QWidget host;
    host.resize(800, 500);
    auto* widget = new TPolinomWidget(&host);
    widget->resize(800, 500);
    host.show();
    // The construction's messages wait for the event loop; they are answered here, before timing.
    QApplication::processEvents();
    for (auto _ : state) {
        widget->assignPolinoms(lines);
        widget->repaint();
    }
    if (widget->lastOutcome() != TPolinomWidget::Outcome::Written) state.SkipWithError("the lines were not summed");
}
BENCHMARK(AssignmentToPaint)
    ->ArgName("N")
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace polinom::bench
