#include "platform/qt/ModalMessagePresenter.h"

#include "platform/qt/FormPeer.h"
#include "platform/qt/MessageBox.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

// Every box sits over the same window whatever happened just before it: the active form, else
// the main form, else (null) the screen. Not Qt's active window, which is none for a moment
// after a box closes.
QWidget* BoxOwner() {
    if (QWidget* active = TFormWindow::ActiveForm()) return active;
    QWidget* main =
        Application != nullptr && Application->MainForm() != nullptr ? WidgetOf(*Application->MainForm()) : nullptr;
    return main != nullptr && main->isVisible() ? main : nullptr;
}

}  // namespace

void TModalMessagePresenter::ShowMessage(const AnsiString& text) {
    TMessageBox box(text, BoxOwner());
    box.exec();
}

}  // namespace polinom
