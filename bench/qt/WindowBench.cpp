// The memo in the window: from the assignment of two N-term lines to the first painted frame of
// the result, a repaint alone, and Qt's stock QPlainTextEdit given the same text.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QTextDocument>
#include <stdexcept>

#include "BenchData.h"
#include "Painting.h"
#include "PolinomWindow.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom::bench {
namespace {

void CheckMemo(benchmark::State& state, TPolinomWindow& window, const TWindowBenchData& data, int paints_before) {
    if (window.Polinom().Text() != data.MemoText) state.SkipWithError("the memo text is wrong");
    if (!window.View().VisibleLines().front().startsWith(QString::fromUtf8("Полином 1: "))) {
        state.SkipWithError("the view does not show the result's first line");
    }
    if (window.View().PaintCount() - paints_before < static_cast<int>(state.iterations())) {
        state.SkipWithError("the view was not painted once per iteration");
    }
}

void WindowAssignmentToFirstPaint(benchmark::State& state) {
    const TWindowBenchData& data = WindowBenchData(static_cast<std::size_t>(state.range(0)));
    TPolinomWindow window;
    window.PrepareLines(data.FirstLine, data.SecondLine);
    const int paints_before = window.View().PaintCount();
    for (auto _ : state) {
        window.Assign();
        window.View().repaint();
    }
    CheckMemo(state, window, data, paints_before);
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(WindowAssignmentToFirstPaint)->Apply(TermCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void WindowRepaint(benchmark::State& state) {
    const TWindowBenchData& data = WindowBenchData(static_cast<std::size_t>(state.range(0)));
    TPolinomWindow window;
    window.PrepareLines(data.FirstLine, data.SecondLine);
    window.Assign();
    const int paints_before = window.View().PaintCount();
    for (auto _ : state) window.View().repaint();
    CheckMemo(state, window, data, paints_before);
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(WindowRepaint)->Apply(TermCounts)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Qt's own text box, as the memo would be without a view of its own: placed and sized like it,
// read-only, wrapping at its width, given the result as the memo holds it.
class TStockMemo {
public:
    explicit TStockMemo(const TWindowBenchData& data) : FText(MemoTextAsQString(data.MemoText)) {
        FEdit.setReadOnly(true);
        FEdit.setGeometry(56, 192, 340, 105);
        FEdit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FEdit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FEdit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (!ShowExposed(FEdit)) throw std::runtime_error("the text box was never exposed");
    }
    ~TStockMemo() { FEdit.close(); }

    void SetTextAndPaint() {
        FEdit.setPlainText(FText);
        FEdit.viewport()->repaint();
    }
    void Paint() { FEdit.viewport()->repaint(); }
    bool HoldsTheText() const { return FEdit.document()->characterCount() == FText.size() + 1; }
    int PaintCount() const { return FPaints->Count(); }

private:
    static QString MemoTextAsQString(const std::string& memo_text) {
        return QString::fromStdString(Utf8FromCp1251(memo_text)).replace("\r\n", "\n");
    }

    QString FText;
    QPlainTextEdit FEdit;
    TPaintCounter* FPaints = new TPaintCounter(*FEdit.viewport());
};

void CheckStockMemo(benchmark::State& state, const TStockMemo& memo, int paints_before) {
    if (!memo.HoldsTheText()) state.SkipWithError("the text box does not hold the text");
    if (memo.PaintCount() - paints_before < static_cast<int>(state.iterations())) {
        state.SkipWithError("the text box was not painted once per iteration");
    }
}

void StockPlainTextEditSetTextToFirstPaint(benchmark::State& state) {
    TStockMemo memo(WindowBenchData(static_cast<std::size_t>(state.range(0))));
    const int paints_before = memo.PaintCount();
    for (auto _ : state) memo.SetTextAndPaint();
    CheckStockMemo(state, memo, paints_before);
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
// Past 10^4 terms one iteration takes minutes: larger sizes are left out.
BENCHMARK(StockPlainTextEditSetTextToFirstPaint)
    ->ArgName("N")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void StockPlainTextEditRepaint(benchmark::State& state) {
    TStockMemo memo(WindowBenchData(static_cast<std::size_t>(state.range(0))));
    memo.SetTextAndPaint();
    const int paints_before = memo.PaintCount();
    for (auto _ : state) memo.Paint();
    CheckStockMemo(state, memo, paints_before);
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(StockPlainTextEditRepaint)->ArgName("N")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace polinom::bench
