#include "platform/qt/MemoView.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/CodePage1251.h"

namespace polinom {
namespace {

const std::string kNoText;

constexpr int kFrameWidth = 2;  // the sunken edge of a memo control
constexpr int kPaddingX = 2;
constexpr int kPaddingY = 1;

}  // namespace

TMemoView::TMemoView(QWidget* parent) : QWidget(parent), FText(&kNoText) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FLayout.SetText(FText);
    UpdateMetrics();
    InstallMemoViewAccessibility();
}

TMemoView::~TMemoView() { SettlePrimarySelection(); }

void TMemoView::SetText(const std::string* text) {
    FText = text != nullptr ? text : &kNoText;
    FLayout.SetText(FText);
    FTop = FCaret = FAnchor = 0;
    FCaretAtCut = false;
    FDesiredX = -1;
    FAnnouncer.TextChanged(0);
    Scrolled();
}

void TMemoView::TextChanged(std::size_t unchanged_prefix) {
    FLayout.TextChanged(unchanged_prefix);
    FAnnouncer.TextChanged(unchanged_prefix);
    if (!FLayout.StillStartsLine(FTop, unchanged_prefix)) {
        FTop = unchanged_prefix == 0 ? 0 : FLayout.StartOfLineContaining(std::min(FTop, unchanged_prefix));
    }
    FCaret = ValidPosition(std::min(FCaret, unchanged_prefix));
    FAnchor = ValidPosition(std::min(FAnchor, unchanged_prefix));
    FCaretAtCut = false;
    Scrolled();
}

void TMemoView::SetFramed(bool framed) {
    FFramed = framed;
    UpdateMetrics();
}

int TMemoView::FullyVisibleLineCount() const { return std::max(1, TextArea().height() / LineHeight()); }

int TMemoView::VisibleLineCount() const { return std::max(1, (TextArea().height() + LineHeight() - 1) / LineHeight()); }

QRect TMemoView::TextArea() const {
    if (!FFramed) return rect();
    return rect().adjusted(kFrameWidth + kPaddingX, kFrameWidth + kPaddingY, -kFrameWidth - kPaddingX,
                           -kFrameWidth - kPaddingY);
}

QSize TMemoView::SizeForText(int text_width, int lines) const {
    const int inset_x = FFramed ? 2 * (kFrameWidth + kPaddingX) : 0;
    const int inset_y = FFramed ? 2 * (kFrameWidth + kPaddingY) : 0;
    return {text_width + inset_x, lines * LineHeight() + inset_y};
}

std::vector<TDisplayLine> TMemoView::LinesFromTop(int count) {
    std::vector<TDisplayLine> lines;
    lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::size_t start = FTop;
    for (int i = 0; i < count; ++i) {
        lines.push_back(Wrap().LineAt(start));
        if (lines.back().Last) break;
        start = lines.back().Next;
    }
    return lines;
}

QStringList TMemoView::VisibleLines() {
    QStringList visible;
    for (const TDisplayLine& line : LinesFromTop(VisibleLineCount())) {
        visible.append(FFont->Decode(std::string_view(*FText).substr(line.Start, line.End - line.Start)));
    }
    return visible;
}

void TMemoView::ScrollLines(int count) {
    if (count < 0) {
        for (int i = 0; i > count && FTop > 0; --i) FTop = Wrap().PreviousStart(FTop);
    } else if (count > 0) {
        const int full = FullyVisibleLineCount();
        const std::vector<TDisplayLine> lines = LinesFromTop(full + count);
        const int furthest = std::max(0, static_cast<int>(lines.size()) - full);
        FTop = lines[static_cast<std::size_t>(std::min(count, furthest))].Start;
    }
    Scrolled();
}

void TMemoView::ScrollToOffset(std::size_t offset) {
    FTop = Wrap().StartOfLineContaining(offset);
    const int full = FullyVisibleLineCount();
    const int shown = static_cast<int>(LinesFromTop(full).size());
    for (int i = shown; i < full && FTop > 0; ++i) FTop = Wrap().PreviousStart(FTop);
    Scrolled();
}

void TMemoView::Select(std::size_t anchor, std::size_t caret) {
    FAnchor = ValidPosition(anchor);
    MoveCaret(caret, true);
}

std::string TMemoView::SelectedText() const {
    return Utf8FromCp1251(std::string_view(*FText).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TMemoView::Scrolled() {
    update();
    FAnnouncer.Announce(*this);
    if (FScrollListener) FScrollListener();
}

void TMemoView::UpdateMetrics() {
    FFontSource = font();
    FFont = std::make_unique<TCodePageFont>(FFontSource);
    FLayout.SetMetrics(FFont->Advances(), static_cast<float>(std::max(TextArea().width(), 0)));
    // The wrap changed everywhere: find the line that now holds the old top.
    FTop = FLayout.StartOfLineContaining(FTop);
    update();
}

TWrapLayout& TMemoView::Wrap() {
    if (static_cast<float>(std::max(TextArea().width(), 0)) != FLayout.Width() || font() != FFontSource) {
        UpdateMetrics();
    }
    return FLayout;
}

void TMemoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Wrap();
}

void TMemoView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Wrap();
}

void TMemoView::paintEvent(QPaintEvent* /*event*/) {
    ++FPaintCount;
    TWrapLayout& wrap = Wrap();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    if (FFramed) qDrawWinPanel(&painter, rect(), palette(), true);
    const QRect area = TextArea();
    painter.setClipRect(area);
    painter.setFont(FFont->Font());
    const QColor text_color = palette().color(foregroundRole());
    const bool show_selection = hasFocus() && SelectionStart() != SelectionEnd();
    const std::string_view text = *FText;
    const auto width = static_cast<float>(area.width());
    FCaretRect = QRect();
    int y = area.top();
    for (const TDisplayLine& line : LinesFromTop(VisibleLineCount())) {
        // Blanks hanging past the width are not drawn.
        std::size_t drawn_end = line.Start;
        float drawn_width = 0;
        while (drawn_end < line.End && drawn_width <= width)
            drawn_width += wrap.Advance(static_cast<unsigned char>(text[drawn_end++]));
        const auto draw_run = [&](std::size_t from, std::size_t to, bool selected) {
            if (from >= to) return;
            const auto x = static_cast<float>(area.left()) + wrap.WidthOf(line.Start, from);
            if (selected) {
                painter.fillRect(QRectF(x, y, wrap.WidthOf(from, to), LineHeight()),
                                 palette().color(QPalette::Highlight));
            }
            painter.setPen(selected ? palette().color(QPalette::HighlightedText) : text_color);
            painter.drawText(QPointF(x, y + FFont->Ascent()), FFont->Decode(text.substr(from, to - from)));
        };
        const std::size_t selected_from =
            show_selection ? std::clamp(SelectionStart(), line.Start, drawn_end) : drawn_end;
        const std::size_t selected_to = show_selection ? std::clamp(SelectionEnd(), line.Start, drawn_end) : drawn_end;
        draw_run(line.Start, selected_from, false);
        draw_run(selected_from, selected_to, true);
        draw_run(selected_to, drawn_end, false);
        if (hasFocus() && CaretIsOn(line)) {
            const auto x = static_cast<float>(area.left()) + wrap.WidthOf(line.Start, std::min(FCaret, line.End));
            const QRectF caret(x, y, 1, LineHeight());
            FCaretRect = caret.toAlignedRect();
            if (FCaretShown) painter.fillRect(caret, text_color);
        }
        y += LineHeight();
    }
}

}  // namespace polinom
