#include "platform/qt/FormWindow.h"

#include <QCloseEvent>

#include "platform/qt/WindowAccessible.h"
#include "platform/view/FormActivation.h"
#include "polinom/platform/Forms.h"

namespace polinom {
TFormWindow::TFormWindow(TForm& form) : FForm(form) {
    setObjectName(QString::fromStdString(form.Name()));
    InstallWindowAccessibility();
}

// The form decides: it hides itself and, being the main form, ends the application.
void TFormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    FForm.Close();
}

void TFormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivated(FForm);
}

}  // namespace polinom
