/// @file
/// ShowMessage and the presenter that the program chooses for it: a modal box in the desktop
/// program, standard error in the command-line front end, a recorder in tests.
#pragma once

#include <functional>

#include "polinom/PolinomExport.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

/// Shows the messages of ShowMessage: derive from it to show them your own way, and install it
/// with SetMessagePresenter or TScopedMessagePresenter.
class POLINOM_EXPORT TMessagePresenter {
public:
    virtual ~TMessagePresenter() = default;
    /// Shows text and returns when the user has dismissed it.
    virtual void ShowMessage(const AnsiString& text) = 0;
    /// Shows the text that build makes, as ShowMessage shows it. For texts that can run to tens of
    /// megabytes, such as a list's whole text: a presenter that drops such messages need not build
    /// them.
    virtual void ShowBuiltMessage(const std::function<AnsiString()>& build) { ShowMessage(build()); }
};

/// Shows text (code page 1251) through the presenter in force, and returns when it has been
/// dismissed: the program's own presenter, else the window system's modal box, else standard
/// error.
POLINOM_EXPORT void ShowMessage(const AnsiString& text);

/// Shows the text that build makes; it is built only when the presenter shows it.
POLINOM_EXPORT void ShowBuiltMessage(const std::function<AnsiString()>& build);

/// Routes every later ShowMessage to presenter: the program's own choice, which goes before the
/// window system's box whether it is installed before the window system or after. Null gives the
/// messages back to the window system's box, or where none is installed to the default, which
/// writes each text to standard error in UTF-8. Returns the presenter it replaces.
POLINOM_EXPORT TMessagePresenter* SetMessagePresenter(TMessagePresenter* presenter);

/// The presenter a window system shows messages with while the program has chosen none of its own:
/// its modal box. A window system sets it while it lives (null: none); returns the one it replaces.
POLINOM_EXPORT TMessagePresenter* SetWindowSystemPresenter(TMessagePresenter* presenter);

/// Installs a presenter, through Set (SetMessagePresenter or SetWindowSystemPresenter), for one
/// scope, and restores the previous one after it.
template <TMessagePresenter* (*Set)(TMessagePresenter*)>
class TScopedPresenter {
public:
    /// Installs presenter, which must outlive this object.
    explicit TScopedPresenter(TMessagePresenter& presenter) : FPrevious(Set(&presenter)) {}
    /// Puts back the presenter that was in force before.
    ~TScopedPresenter() { Set(FPrevious); }
    /// Not copyable: one scope restores the previous presenter once.
    TScopedPresenter(const TScopedPresenter&) = delete;
    /// Not copyable.
    TScopedPresenter& operator=(const TScopedPresenter&) = delete;

private:
    TMessagePresenter* FPrevious;
};

/// The program's own presenter for one scope (SetMessagePresenter).
using TScopedMessagePresenter = TScopedPresenter<SetMessagePresenter>;
/// A window system's presenter for one scope (SetWindowSystemPresenter).
using TScopedWindowSystemPresenter = TScopedPresenter<SetWindowSystemPresenter>;

}  // namespace polinom
