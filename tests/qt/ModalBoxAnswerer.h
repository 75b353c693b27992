// Answers the message boxes that open while it lives, as Qt's own message-box tests do: it
// polls for the active modal widget, records its text and presses Enter on it. A box that Enter
// does not close within the patience is a failure, and is closed so that the test goes on.
#pragma once

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

#include "polinom/platform/SysUtils.h"

class QWidget;

namespace polinom {

class TMessageBox;

class TModalBoxAnswerer {
public:
    explicit TModalBoxAnswerer(std::chrono::milliseconds patience = std::chrono::seconds(5));

    // The texts of the boxes answered so far, in order.
    const std::vector<AnsiString>& Messages() const { return FMessages; }
    // Runs the event loop until count boxes in all have been answered; false when they have
    // not within the patience.
    bool WaitForMessages(std::size_t count);
    // Looks at each box while it is open, before it is answered.
    void SetInspector(std::function<void(TMessageBox&)> inspector) { FInspector = std::move(inspector); }

private:
    void Poll();

    std::chrono::milliseconds FPatience;
    QTimer FTimer;
    std::function<void(TMessageBox&)> FInspector;
    std::vector<AnsiString> FMessages;
    QPointer<QWidget> FAnswered;
    std::chrono::steady_clock::time_point FAnsweredAt;
};

}  // namespace polinom
