// Qt's keys, mouse and wheel turned into the memo view's caret moves, selection and scrolling.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "platform/qt/MemoView.h"

namespace polinom {

bool TMemoView::HandleMovementKey(QKeyEvent* event) {
    struct TKeys {
        QKeySequence::StandardKey Move;
        QKeySequence::StandardKey Select;
        // cppcheck-suppress unusedStructMember ; read through the iterator find_if returns
        TCaretMove Caret;
    };
    static constexpr std::array<TKeys, 10> kMoves{{
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, TCaretMove::NextCharacter},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, TCaretMove::PreviousCharacter},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, TCaretMove::NextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, TCaretMove::PreviousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, TCaretMove::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, TCaretMove::PreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, TCaretMove::LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, TCaretMove::LineEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, TCaretMove::TextStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, TCaretMove::TextEnd},
    }};
    const auto* keys = std::ranges::find_if(kMoves, [event](const TKeys& candidate) {
        return event->matches(candidate.Move) || event->matches(candidate.Select);
    });
    if (keys == kMoves.end()) return false;
    FModel.Move(keys->Caret, event->matches(keys->Select));
    return true;
}

void TMemoView::SelectAll() {
    FModel.SelectAll();
    OfferPrimarySelection();
}

void TMemoView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        OpenContextMenuFromKeyboard();
    } else if (event == QKeySequence::Copy && FModel.HasSelection()) {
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
    FModel.MoveCaret(PlaceAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TMemoView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) return QWidget::mouseMoveEvent(event);
    FollowDrag(event->position().toPoint());
}

void TMemoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    FAutoScroll.Stop();
    OfferPrimarySelection();
}

void TMemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    const QPoint point = event->position().toPoint();
    const QRect area = TextArea();
    FModel.SelectWordAt(FModel.RowAt(point.y() - area.top()), static_cast<float>(point.x() - area.left()));
    OfferPrimarySelection();
}

void TMemoView::wheelEvent(QWheelEvent* event) {
    const int lines =
        FWheel.LinesFor(event->angleDelta().y(), static_cast<unsigned>(std::max(0, QApplication::wheelScrollLines())),
                        FModel.FullyVisibleLineCount());
    if (lines != 0) ScrollLines(lines);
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
    FAutoScroll.Stop();
    update();
}

}  // namespace polinom
