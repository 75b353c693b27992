#include "platform/qt/ModalMessagePresenter.h"

#include <QApplication>

#include "platform/qt/MessageBox.h"

namespace polinom {

void TModalMessagePresenter::ShowMessage(const AnsiString& text) {
    TMessageBox box(text, QApplication::activeWindow());
    box.exec();
}

}  // namespace polinom
