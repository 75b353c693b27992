// Seeing that a widget really painted: offscreen windows paint only once exposed, and a repaint
// of an unexposed widget does nothing at all, which would look very fast.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>

class QWidget;

namespace polinom::bench {

// Runs the event loop until done() holds or the time is up; returns done().
bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Shows window and waits until the window system has exposed it.
bool ShowExposed(QWidget& window);

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget);
    int Count() const { return FCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FCount = 0;
};

}  // namespace polinom::bench
