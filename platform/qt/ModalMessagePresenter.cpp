#include "ModalMessagePresenter.h"

#include <QApplication>

#include "MessageBox.h"

namespace polinom {

void TModalMessagePresenter::ShowMessage(const AnsiString& text) {
    TMessageBox box(text, QApplication::activeWindow());
    box.exec();
}

}  // namespace polinom
