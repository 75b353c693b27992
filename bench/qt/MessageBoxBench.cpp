// Opening the message box: the trace box that shows the list's whole text for two N-term lines,
// a 16 MB text, and Qt's stock QMessageBox given the list's text.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <memory>

#include "BenchData.h"
#include "Painting.h"
#include "platform/qt/MemoView.h"
#include "platform/qt/MessageBox.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/StringList.h"

namespace polinom::bench {
namespace {

// The second trace message of a recompute: the list's whole text.
AnsiString ListText(std::size_t count) {
    const TWindowBenchData& data = WindowBenchData(count);
    TStringList list;
    list.Add(data.FirstLine);
    list.Add(data.SecondLine);
    return list.Text();
}

// From the box's making to its first painted frame; closing it is not timed.
void OpenBoxes(benchmark::State& state, const AnsiString& text) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (auto _ : state) {
        auto box = std::make_unique<TMessageBox>(text);
        box->show();
        if (!ProcessEventsUntil([&box] { return box->View()->PaintCount() > 0; })) {
            state.SkipWithError("the box never painted its text");
        }
        state.PauseTiming();
        const QString first_line = box->View()->VisibleLines().front();
        if (first_line.isEmpty() || !QString::fromStdString(text.substr(0, 4096)).startsWith(first_line)) {
            state.SkipWithError("the box does not show the text's beginning");
        }
        if (!screen.contains(box->frameGeometry())) state.SkipWithError("the box is larger than the screen");
        box.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void TraceBoxOfTheList(benchmark::State& state) {
    const AnsiString text = ListText(static_cast<std::size_t>(state.range(0)));
    OpenBoxes(state, text);
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(TraceBoxOfTheList)->Apply(TermCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void MessageBox16MB(benchmark::State& state) {
    AnsiString text = ListText(1'000'000);
    while (text.size() < 16'000'000) text += text.substr(0, 16'000'000 - text.size());
    OpenBoxes(state, text);
}
BENCHMARK(MessageBox16MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void StockMessageBoxOfTheList(benchmark::State& state) {
    const QString text = QString::fromStdString(Utf8FromCp1251(ListText(static_cast<std::size_t>(state.range(0)))));
    for (auto _ : state) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Polinom"), text, QMessageBox::Ok);
        const TPaintCounter paints(box);
        box.show();
        if (!ProcessEventsUntil([&paints] { return paints.Count() > 0; })) state.SkipWithError("the box never painted");
        state.PauseTiming();
        if (box.text().size() != text.size()) state.SkipWithError("the box does not hold the text");
        box.close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
// At 10^4 terms (0.14 MB) it already takes most of a second.
BENCHMARK(StockMessageBoxOfTheList)->ArgName("N")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace polinom::bench
