#include "ModalBoxAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>

#include "platform/qt/MessageBox.h"

namespace polinom {

TModalBoxAnswerer::TModalBoxAnswerer(std::chrono::milliseconds patience) : FPatience(patience) {
    FTimer.setInterval(std::chrono::milliseconds(5));
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start();
}

bool TModalBoxAnswerer::WaitForMessages(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + FPatience;
    while (FMessages.size() < count && std::chrono::steady_clock::now() < deadline) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return FMessages.size() >= count;
}

void TModalBoxAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal == FAnswered) {
        if (std::chrono::steady_clock::now() - FAnsweredAt > FPatience) {
            ADD_FAILURE() << "Enter did not close the message box";
            modal->close();
        }
        return;
    }
    auto* box = dynamic_cast<TMessageBox*>(modal);
    if (box == nullptr) {
        ADD_FAILURE() << "a modal window that is not a message box: " << modal->objectName().toStdString();
        modal->close();
        return;
    }
    FMessages.push_back(box->Message());
    if (FInspector) FInspector(*box);
    FAnswered = box;
    FAnsweredAt = std::chrono::steady_clock::now();
    QWidget* focused = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::keyClick(focused, Qt::Key_Return);
}

}  // namespace polinom
