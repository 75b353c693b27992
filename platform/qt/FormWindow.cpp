#include "platform/qt/FormWindow.h"

#include <QCloseEvent>
#include <QPointer>

#include "platform/qt/WindowAccessible.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

QPointer<TFormWindow> LastActiveForm;

}  // namespace

TFormWindow* TFormWindow::ActiveForm() {
    return LastActiveForm != nullptr && LastActiveForm->isVisible() ? LastActiveForm.data() : nullptr;
}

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
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) LastActiveForm = this;
}

}  // namespace polinom
