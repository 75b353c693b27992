// The memo view's caret, selection and scrolling as the keyboard, the mouse and the wheel move
// them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "platform/qt/MemoView.h"

namespace polinom {

bool IsWordByte(char c) { return c != ' ' && c != '\r' && c != '\n' && c != ',' && c != ';' && c != '\t'; }

std::size_t TMemoView::PreviousPosition(std::size_t offset) const {
    if (offset == 0) return 0;
    if (offset >= 2 && (*FText)[offset - 2] == '\r' && (*FText)[offset - 1] == '\n') return offset - 2;
    return offset - 1;
}

std::size_t TMemoView::NextPosition(std::size_t offset) const {
    const std::string& text = *FText;
    if (offset >= text.size()) return text.size();
    if (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n') return offset + 2;
    return offset + 1;
}

// Never between the CR and the LF of a line break.
std::size_t TMemoView::ValidPosition(std::size_t offset) const {
    const std::string& text = *FText;
    offset = std::min(offset, text.size());
    if (offset > 0 && offset < text.size() && text[offset - 1] == '\r' && text[offset] == '\n') return offset - 1;
    return offset;
}

void TMemoView::MoveCaret(std::size_t caret, bool extend_selection) {
    FCaret = ValidPosition(caret);
    if (!extend_selection) FAnchor = FCaret;
    EnsureCaretVisible();
}

void TMemoView::MoveCaretByLines(int count, bool extend_selection) {
    std::size_t start = Wrap().StartOfLineContaining(FCaret);
    if (FDesiredX < 0) FDesiredX = Wrap().WidthOf(start, FCaret);
    for (int i = 0; i < count; ++i) {
        const TDisplayLine line = Wrap().LineAt(start);
        if (line.Last) break;
        start = line.Next;
    }
    for (int i = 0; i > count && start > 0; --i) start = Wrap().PreviousStart(start);
    const float desired_x = FDesiredX;
    MoveCaret(Wrap().OffsetAt(Wrap().LineAt(start), desired_x), extend_selection);
    FDesiredX = desired_x;
}

void TMemoView::EnsureCaretVisible() {
    const std::size_t caret_line = Wrap().StartOfLineContaining(FCaret);
    if (caret_line < FTop) {
        FTop = caret_line;
    } else {
        const int full = FullyVisibleLineCount();
        for (const TDisplayLine& line : LinesFromTop(full)) {
            if (line.Start == caret_line) {
                Scrolled();
                return;
            }
        }
        // Below the view: the caret's line becomes the last one in full view.
        FTop = caret_line;
        for (int i = 1; i < full && FTop > 0; ++i) FTop = Wrap().PreviousStart(FTop);
    }
    Scrolled();
}

std::size_t TMemoView::HitTest(QPoint point) {
    const QRect area = TextArea();
    const std::vector<TDisplayLine> lines = LinesFromTop(VisibleLineCount());
    const int row = std::clamp((point.y() - area.top()) / LineHeight(), 0, static_cast<int>(lines.size()) - 1);
    if (point.y() < area.top()) return lines.front().Start;
    return Wrap().OffsetAt(lines[static_cast<std::size_t>(row)], static_cast<float>(point.x() - area.left()));
}

bool TMemoView::HandleMovementKey(QKeyEvent* event) {
    struct TMove {
        QKeySequence::StandardKey Move;
        QKeySequence::StandardKey Select;
        std::function<void(bool)> Apply;
    };
    const int page = FullyVisibleLineCount();
    const std::array<TMove, 10> moves{{
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         [this](bool extend) {
             MoveCaret(!extend && FAnchor != FCaret ? SelectionEnd() : NextPosition(FCaret), extend);
         }},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         [this](bool extend) {
             MoveCaret(!extend && FAnchor != FCaret ? SelectionStart() : PreviousPosition(FCaret), extend);
         }},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
         [this](bool extend) { MoveCaretByLines(1, extend); }},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
         [this](bool extend) { MoveCaretByLines(-1, extend); }},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
         [this, page](bool extend) {
             ScrollLines(page);
             MoveCaretByLines(page, extend);
         }},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
         [this, page](bool extend) {
             ScrollLines(-page);
             MoveCaretByLines(-page, extend);
         }},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
         [this](bool extend) { MoveCaret(Wrap().StartOfLineContaining(FCaret), extend); }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
         [this](bool extend) {
             const TDisplayLine line = Wrap().LineAt(Wrap().StartOfLineContaining(FCaret));
             MoveCaret(Wrap().OffsetAt(line, std::numeric_limits<float>::max()), extend);
         }},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
         [this](bool extend) { MoveCaret(0, extend); }},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
         [this](bool extend) { MoveCaret(FText->size(), extend); }},
    }};
    const auto* move = std::ranges::find_if(moves, [event](const TMove& candidate) {
        return event->matches(candidate.Move) || event->matches(candidate.Select);
    });
    if (move == moves.end()) return false;
    // Moves up and down keep aiming at the column the caret came from, as text boxes do.
    const bool vertical = move->Move == QKeySequence::MoveToNextLine ||
                          move->Move == QKeySequence::MoveToPreviousLine ||
                          move->Move == QKeySequence::MoveToNextPage || move->Move == QKeySequence::MoveToPreviousPage;
    if (!vertical) FDesiredX = -1;
    move->Apply(event->matches(move->Select));
    return true;
}

void TMemoView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        CopySelection();
    } else if (event == QKeySequence::SelectAll) {
        Select(0, FText->size());
    } else if (!HandleMovementKey(event)) {
        // Enter, Escape and the rest go to the window: in a message box Enter presses OK.
        event->ignore();
        return;
    }
    event->accept();
}

void TMemoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    FDesiredX = -1;
    MoveCaret(HitTest(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TMemoView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) return QWidget::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (point.y() < TextArea().top()) ScrollLines(-1);
    if (point.y() > TextArea().bottom()) ScrollLines(1);
    MoveCaret(HitTest(point), true);
}

void TMemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    const std::string& text = *FText;
    const std::size_t hit = HitTest(event->position().toPoint());
    std::size_t from = hit;
    std::size_t to = hit;
    // A word is bounded by its line, so the search stays within what is in view.
    const TDisplayLine line = Wrap().LineAt(Wrap().StartOfLineContaining(hit));
    while (from > line.Start && IsWordByte(text[from - 1])) --from;
    while (to < line.End && IsWordByte(text[to])) ++to;
    Select(from, to);
}

void TMemoView::wheelEvent(QWheelEvent* event) {
    FWheelRemainder += event->angleDelta().y();
    const int notches = FWheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    FWheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) ScrollLines(-notches * QApplication::wheelScrollLines());
    event->accept();
}

void TMemoView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TMemoView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace polinom
