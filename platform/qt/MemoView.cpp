#include "platform/qt/MemoView.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

constexpr int kFrameWidth = 2;  // the sunken edge of a memo control
constexpr int kPaddingX = 2;
constexpr int kPaddingY = 1;

}  // namespace

TMemoView::TMemoView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateMetrics();
    InstallMemoViewAccessibility();
}

TMemoView::~TMemoView() { SettlePrimarySelection(); }

void TMemoView::SetText(const std::string* text) {
    FAnnouncer.TextChanged(0);
    FModel.SetText(text);
}

void TMemoView::TextChanged(std::size_t unchanged_prefix) {
    FAnnouncer.TextChanged(unchanged_prefix);
    FModel.TextChanged(unchanged_prefix);
}

void TMemoView::SetFramed(bool framed) {
    FFramed = framed;
    UpdateMetrics();
}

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

QStringList TMemoView::VisibleLines() {
    QStringList visible;
    for (const TDisplayLine& line : FModel.VisibleLines()) {
        visible.append(FFont->Decode(std::string_view(Text()).substr(line.Start, line.End - line.Start)));
    }
    return visible;
}

std::string TMemoView::SelectedText() const { return Utf8FromCp1251(FModel.SelectedText()); }

TCaretPlace TMemoView::PlaceAt(QPoint point) {
    const QRect area = TextArea();
    const int row = FModel.RowAt(point.y() - area.top());
    return FModel.PlaceAt(row, static_cast<float>(point.x() - area.left()));
}

void TMemoView::ViewChanged() {
    update();
    FAnnouncer.Announce(*this);
    if (FScrollListener) FScrollListener();
}

void TMemoView::UpdateMetrics() {
    FFontSource = font();
    FFont = std::make_unique<TCodePageFont>(FFontSource);
    FModel.SetMetrics(FFont->Advances(), static_cast<float>(std::max(TextArea().width(), 0)));
    update();
}

void TMemoView::RefreshMetrics() {
    if (static_cast<float>(std::max(TextArea().width(), 0)) != FModel.Width() || font() != FFontSource) {
        UpdateMetrics();
    }
    const int height = TextArea().height();
    FModel.SetTextAreaHeight(height, LineHeight());
}

void TMemoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RefreshMetrics();
}

void TMemoView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) RefreshMetrics();
}

void TMemoView::paintEvent(QPaintEvent* /*event*/) {
    ++FPaintCount;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    if (FFramed) qDrawWinPanel(&painter, rect(), palette(), true);
    const QRect area = TextArea();
    painter.setClipRect(area);
    painter.setFont(FFont->Font());
    const QColor text_color = palette().color(foregroundRole());
    const std::string_view text = Text();
    FCaretRect = QRect();
    int y = area.top();
    for (const TDisplayLine& line : FModel.VisibleLines()) {
        for (const TDrawnRun& run : FModel.DrawnRunsOf(line, hasFocus())) {
            const auto x = static_cast<float>(area.left()) + run.X;
            if (run.Selected) {
                painter.fillRect(QRectF(x, y, run.Width, LineHeight()), palette().color(QPalette::Highlight));
            }
            painter.setPen(run.Selected ? palette().color(QPalette::HighlightedText) : text_color);
            painter.drawText(QPointF(x, y + FFont->Ascent()), FFont->Decode(text.substr(run.From, run.To - run.From)));
        }
        if (hasFocus() && FModel.CaretIsOn(line)) {
            const auto x = static_cast<float>(area.left()) + FModel.XOf(line, Caret());
            const QRectF caret(x, y, 1, LineHeight());
            FCaretRect = caret.toAlignedRect();
            if (FCaretShown) painter.fillRect(caret, text_color);
        }
        y += LineHeight();
    }
}

}  // namespace polinom
