#include "platform/qt/FormWindow.h"

#include <QCloseEvent>

#include "platform/Forms.h"

namespace polinom {

TFormWindow::TFormWindow(TForm& form) : FForm(form) { setObjectName(QString::fromStdString(form.Name())); }

// The form decides: it hides itself and, being the main form, ends the application.
void TFormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    FForm.Close();
}

}  // namespace polinom
