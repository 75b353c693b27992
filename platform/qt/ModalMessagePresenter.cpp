#include "platform/qt/ModalMessagePresenter.h"

#include "platform/qt/MessageBox.h"
#include "platform/qt/WidgetPeer.h"
#include "platform/view/FormActivation.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

bool IsShown(const TForm& form) {
    const QWidget* window = WidgetOf(form);
    return window != nullptr && window->isVisible();
}

// Without a form to sit over, a box is centred on the screen.
QWidget* BoxOwner() {
    const TForm* owner = MessageBoxOwnerForm(IsShown);
    return owner != nullptr ? WidgetOf(*owner) : nullptr;
}

}  // namespace

void TModalMessagePresenter::ShowMessage(const AnsiString& text) {
    TMessageBox box(text, BoxOwner());
    box.exec();
}

}  // namespace polinom
