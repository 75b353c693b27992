// The memo view's two timers: the caret's blink, and the scrolling that goes on while a drag is
// held past the top or bottom edge.
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/MemoView.h"

namespace polinom {
namespace {

// Qt's text widgets wait this long before the first step of a drag past an edge.
constexpr int kFirstAutoScrollDelayMs = 100;
// Then they wait kAutoScrollScale / distance² ms, the distance counted from kAutoScrollNearest
// pixels past the edge.
constexpr int kAutoScrollScale = 4900;
constexpr int kAutoScrollNearest = 7;

}  // namespace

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
    if (point.y() < area.top()) return point.y() - area.top();
    if (point.y() > area.bottom()) return point.y() - area.bottom();
    return 0;
}

void TMemoView::FollowDrag(QPoint point) {
    FDragPoint = point;
    if (PastTextArea(point) == 0) {
        FAutoScroll.stop();
    } else if (!FAutoScroll.isActive()) {
        FAutoScroll.start(kFirstAutoScrollDelayMs, this);
    }
    FModel.MoveCaret(PlaceAt(point), true);
}

// One line a step, and the steps come faster the further the pointer is past the edge.
void TMemoView::AutoScrollStep() {
    const int past = PastTextArea(FDragPoint);
    if (past == 0) {
        FAutoScroll.stop();
        return;
    }
    ScrollLines(past < 0 ? -1 : 1);
    FModel.MoveCaret(PlaceAt(FDragPoint), true);
    const int distance = std::max(std::abs(past), kAutoScrollNearest);
    FAutoScroll.start(std::max(1, kAutoScrollScale / (distance * distance)), this);
}

void TMemoView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == FCaretBlink.timerId()) {
        FCaretShown = !FCaretShown;
        update(FCaretRect);
    } else if (event->timerId() == FAutoScroll.timerId()) {
        AutoScrollStep();
    } else {
        QWidget::timerEvent(event);
    }
}

}  // namespace polinom
