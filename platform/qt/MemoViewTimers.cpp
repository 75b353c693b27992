// The memo view's two timers: the caret's blink, and the scrolling that goes on while a drag is
// held past the top or bottom edge.
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

#include "platform/qt/MemoView.h"

namespace polinom {

// A full blink takes the platform's cursor flash time; 0 there means a caret that does not blink.
void TMemoView::RestartCaretBlink() {
    FCaretShown = true;
    const int flash_time = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash_time > 0) {
        FCaretBlink.start(flash_time / 2, this);
    } else {
        FCaretBlink.stop();
    }
    update(FCaretRect);
}

void TMemoView::StopCaretBlink() {
    FCaretBlink.stop();
    FCaretShown = true;
}

int TMemoView::PastTextArea(QPoint point) const {
    const QRect area = TextArea();
    return DistancePastEdge(point.y(), area.top(), area.top() + area.height());
}

void TMemoView::FollowDrag(QPoint point) {
    FDragPoint = point;
    FAutoScroll.Follow(PastTextArea(point));
    FModel.MoveCaret(PlaceAt(point), true);
}

void TMemoView::AutoScrollStep() {
    if (const int lines = FAutoScroll.Step()) {
        ScrollLines(lines);
        FModel.MoveCaret(PlaceAt(FDragPoint), true);
    }
}

void TMemoView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == FCaretBlink.timerId()) {
        FCaretShown = !FCaretShown;
        update(FCaretRect);
    } else if (event->timerId() == FAutoScrollTimer.timerId()) {
        AutoScrollStep();
    } else {
        QWidget::timerEvent(event);
    }
}

}  // namespace polinom
