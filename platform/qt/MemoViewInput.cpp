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

void TMemoView::MoveCaret(TCaretPlace place, bool extend_selection) {
    FCaret = ValidPosition(place.Offset);
    FCaretAtCut = place.AtCut && FCaret == place.Offset;
    if (!extend_selection) FAnchor = FCaret;
    EnsureCaretVisible();
    RestartCaretBlink();
}

std::size_t TMemoView::CaretLineStart() {
    return FCaretAtCut ? Wrap().PreviousStart(FCaret) : Wrap().StartOfLineContaining(FCaret);
}

bool TMemoView::CaretIsOn(const TDisplayLine& line) const {
    if (FCaretAtCut) return TWrapLayout::IsCutEnd(line, FCaret);
    return FCaret >= line.Start && (FCaret < line.Next || line.Last);
}

TMemoView::TCaretPlace TMemoView::PlaceInLine(const TDisplayLine& line, float x) const {
    const std::size_t offset = FLayout.OffsetAt(line, x);
    return {offset, TWrapLayout::IsCutEnd(line, offset)};
}

void TMemoView::MoveCaretByLines(int count, bool extend_selection) {
    std::size_t start = CaretLineStart();
    if (FDesiredX < 0) FDesiredX = Wrap().WidthOf(start, FCaret);
    for (int i = 0; i < count; ++i) {
        const TDisplayLine line = Wrap().LineAt(start);
        if (line.Last) break;
        start = line.Next;
    }
    for (int i = 0; i > count && start > 0; --i) start = Wrap().PreviousStart(start);
    const float desired_x = FDesiredX;
    MoveCaret(PlaceInLine(Wrap().LineAt(start), desired_x), extend_selection);
    FDesiredX = desired_x;
}

void TMemoView::EnsureCaretVisible() {
    const std::size_t caret_line = CaretLineStart();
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

TMemoView::TCaretPlace TMemoView::HitTest(QPoint point) {
    const QRect area = TextArea();
    const std::vector<TDisplayLine> lines = LinesFromTop(VisibleLineCount());
    const int row = std::clamp((point.y() - area.top()) / LineHeight(), 0, static_cast<int>(lines.size()) - 1);
    if (point.y() < area.top()) return {lines.front().Start, false};
    return PlaceInLine(lines[static_cast<std::size_t>(row)], static_cast<float>(point.x() - area.left()));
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
         [this](bool extend) { MoveCaret(CaretLineStart(), extend); }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
         [this](bool extend) {
             MoveCaret(PlaceInLine(Wrap().LineAt(CaretLineStart()), std::numeric_limits<float>::max()), extend);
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

void TMemoView::SelectAll() {
    Select(0, FText->size());
    OfferPrimarySelection();
}

void TMemoView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        OpenContextMenuFromKeyboard();
    } else if (event == QKeySequence::Copy && SelectionStart() != SelectionEnd()) {
        CopySelection();
    } else if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (HandleMovementKey(event)) {
        OfferPrimarySelection();
    } else {
        // Enter, Escape, Ctrl+C with nothing selected and the rest go to the window: in a
        // message box Enter presses OK and Ctrl+C copies the whole message.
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
    FollowDrag(event->position().toPoint());
}

void TMemoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    FAutoScroll.stop();
    OfferPrimarySelection();
}

void TMemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    const std::string& text = *FText;
    const std::size_t hit = HitTest(event->position().toPoint()).Offset;
    std::size_t from = hit;
    std::size_t to = hit;
    // A word is bounded by its line, so the search stays within what is in view.
    const TDisplayLine line = Wrap().LineAt(Wrap().StartOfLineContaining(hit));
    while (from > line.Start && IsWordByte(text[from - 1])) --from;
    while (to < line.End && IsWordByte(text[to])) ++to;
    Select(from, to);
    OfferPrimarySelection();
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
    RestartCaretBlink();
    update();
}

void TMemoView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    StopCaretBlink();
    FAutoScroll.stop();
    update();
}

}  // namespace polinom
