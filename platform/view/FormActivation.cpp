#include "platform/view/FormActivation.h"

#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

const TForm* LastActiveForm = nullptr;

}  // namespace

void FormActivated(const TForm& form) { LastActiveForm = &form; }

void FormWindowGone(const TForm& form) {
    if (LastActiveForm == &form) LastActiveForm = nullptr;
}

const TForm* ActiveForm(const TFormShown& shown) {
    return LastActiveForm != nullptr && shown(*LastActiveForm) ? LastActiveForm : nullptr;
}

// Not the window system's active window, which is none for a moment after a box closes, and the
// box itself while one is open.
const TForm* MessageBoxOwnerForm(const TForm* main_form, const TFormShown& shown) {
    if (const TForm* active = ActiveForm(shown)) return active;
    return main_form != nullptr && shown(*main_form) ? main_form : nullptr;
}

const TForm* MessageBoxOwnerForm(const TFormShown& shown) {
    return MessageBoxOwnerForm(Application != nullptr ? Application->MainForm() : nullptr, shown);
}

}  // namespace polinom
