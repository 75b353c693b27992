// ShowMessage and the presenter that the program chooses for it: a modal box in the desktop
// program, standard error in the command-line front end, a recorder in tests.
#pragma once

#include <functional>

#include "polinom/PolinomExport.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

class POLINOM_EXPORT TMessagePresenter {
public:
    virtual ~TMessagePresenter() = default;
    // Shows text and returns when the user has dismissed it.
    virtual void ShowMessage(const AnsiString& text) = 0;
    // Shows the text that build makes, as ShowMessage shows it. For texts that can run to tens of
    // megabytes, such as a list's whole text: a presenter that drops such messages need not build
    // them.
    virtual void ShowBuiltMessage(const std::function<AnsiString()>& build) { ShowMessage(build()); }
};

POLINOM_EXPORT void ShowMessage(const AnsiString& text);

// Shows the text that build makes; it is built only when the presenter shows it.
POLINOM_EXPORT void ShowBuiltMessage(const std::function<AnsiString()>& build);

// Routes every later ShowMessage to presenter: the program's own choice, which goes before the
// window system's box whether it is installed before the window system or after. Null gives the
// messages back to the window system's box, or where none is installed to the default, which
// writes each text to standard error in UTF-8. Returns the presenter it replaces.
POLINOM_EXPORT TMessagePresenter* SetMessagePresenter(TMessagePresenter* presenter);

// The presenter a window system shows messages with while the program has chosen none of its own:
// its modal box. A window system sets it while it lives (null: none); returns the one it replaces.
POLINOM_EXPORT TMessagePresenter* SetWindowSystemPresenter(TMessagePresenter* presenter);

// Installs a presenter, through Set (SetMessagePresenter or SetWindowSystemPresenter), for one
// scope, and restores the previous one after it.
template <TMessagePresenter* (*Set)(TMessagePresenter*)>
class TScopedPresenter {
public:
    explicit TScopedPresenter(TMessagePresenter& presenter) : FPrevious(Set(&presenter)) {}
    ~TScopedPresenter() { Set(FPrevious); }
    TScopedPresenter(const TScopedPresenter&) = delete;
    TScopedPresenter& operator=(const TScopedPresenter&) = delete;

private:
    TMessagePresenter* FPrevious;
};

using TScopedMessagePresenter = TScopedPresenter<SetMessagePresenter>;
using TScopedWindowSystemPresenter = TScopedPresenter<SetWindowSystemPresenter>;

}  // namespace polinom
