#include "Painting.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace polinom::bench {

bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) QApplication::processEvents();
    return done();
}

bool ShowExposed(QWidget& window) {
    window.show();
    return ProcessEventsUntil(
        [&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); });
}

TPaintCounter::TPaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

bool TPaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++FCount;
    return false;
}

}  // namespace polinom::bench
