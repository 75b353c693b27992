// Which form the user was in last, and which form a message box sits over. A window backend says
// when one of its forms' windows is activated and when it is gone, and answers whether a form's
// window is shown; the choice is made here, alike for every backend.
#pragma once

#include <functional>

namespace polinom {

class TForm;

// Whether form's window is shown now, as its window system says.
using TFormShown = std::function<bool(const TForm& form)>;

// The user activated form's window.
void FormActivated(const TForm& form);
// form's window is gone: it can be the active form no more.
void FormWindowGone(const TForm& form);

// The form window the user was in last, while it is shown: it stays the active form while a
// message box has the focus, and after the box closes until another form is activated. Null
// when there is none.
const TForm* ActiveForm(const TFormShown& shown);

// The form every message box sits over, whatever happened just before it: the active form, else
// main_form while it is shown, else none (the backend then chooses, as its window system lets it).
const TForm* MessageBoxOwnerForm(const TForm* main_form, const TFormShown& shown);
// The same with the application's main form.
const TForm* MessageBoxOwnerForm(const TFormShown& shown);

}  // namespace polinom
