// What a screen reader's questions cost on the memo of an N-term result: the character count
// and about 1 kB of text at the memo's end, read through Qt's accessibility as a tool would.
// Both should stay far under a millisecond whatever N: only the range asked for is decoded.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleTextInterface>

#include "BenchData.h"
#include "PolinomWindow.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom::bench {
namespace {

constexpr int kQueried = 1024;

// The window given the N-term lines and assigned them, as a screen reader finds it.
QAccessibleTextInterface* AssignedTextOf(TPolinomWindow& window, const TWindowBenchData& data,
                                         benchmark::State& state) {
    window.PrepareLines(data.FirstLine, data.SecondLine);
    window.Assign();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window.View());
    if (accessible == nullptr || accessible->textInterface() == nullptr) {
        state.SkipWithError("the memo view has no accessible text");
        return nullptr;
    }
    return accessible->textInterface();
}

void AccessibleTextAtTheEnd(benchmark::State& state) {
    const TWindowBenchData& data = WindowBenchData(static_cast<std::size_t>(state.range(0)));
    TPolinomWindow window;
    QAccessibleTextInterface* text = AssignedTextOf(window, data, state);
    if (text == nullptr) return;
    const int end = static_cast<int>(data.MemoText.size());
    QString read;
    for (auto _ : state) {
        read = text->text(end - kQueried, end);
        benchmark::DoNotOptimize(read.data());
    }
    const std::string expected =
        Utf8FromCp1251(std::string_view(data.MemoText).substr(data.MemoText.size() - kQueried));
    if (read.toStdString() != expected) state.SkipWithError("the text read is not the memo's end");
}
BENCHMARK(AccessibleTextAtTheEnd)->Apply(TermCounts)->Unit(benchmark::kMicrosecond)->UseRealTime();

void AccessibleCharacterCount(benchmark::State& state) {
    const TWindowBenchData& data = WindowBenchData(static_cast<std::size_t>(state.range(0)));
    TPolinomWindow window;
    QAccessibleTextInterface* text = AssignedTextOf(window, data, state);
    if (text == nullptr) return;
    int count = 0;
    for (auto _ : state) {
        count = text->characterCount();
        benchmark::DoNotOptimize(count);
    }
    if (count != static_cast<int>(data.MemoText.size())) state.SkipWithError("the count is not the memo's size");
}
BENCHMARK(AccessibleCharacterCount)->Apply(TermCounts)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace polinom::bench
