// ShowMessage and the presenter that the program chooses for it: a modal box in the desktop
// program, standard error in the command-line front end, a recorder in tests.
#pragma once

#include <functional>

#include "polinom/platform/SysUtils.h"

namespace polinom {

class TMessagePresenter {
public:
    virtual ~TMessagePresenter() = default;
    // Shows text and returns when the user has dismissed it.
    virtual void ShowMessage(const AnsiString& text) = 0;
    // Shows the text that build makes, as ShowMessage shows it. For texts that can run to tens of
    // megabytes, such as a list's whole text: a presenter that drops such messages need not build
    // them.
    virtual void ShowBuiltMessage(const std::function<AnsiString()>& build) { ShowMessage(build()); }
};

void ShowMessage(const AnsiString& text);

// Shows the text that build makes; it is built only when the presenter shows it.
void ShowBuiltMessage(const std::function<AnsiString()>& build);

// Routes every later ShowMessage to presenter (null restores the default, which writes the
// text to standard error in UTF-8). Returns the presenter it replaces.
TMessagePresenter* SetMessagePresenter(TMessagePresenter* presenter);

// Installs a presenter for one scope and restores the previous one after it.
class TScopedMessagePresenter {
public:
    explicit TScopedMessagePresenter(TMessagePresenter& presenter) : FPrevious(SetMessagePresenter(&presenter)) {}
    ~TScopedMessagePresenter() { SetMessagePresenter(FPrevious); }
    TScopedMessagePresenter(const TScopedMessagePresenter&) = delete;
    TScopedMessagePresenter& operator=(const TScopedMessagePresenter&) = delete;

private:
    TMessagePresenter* FPrevious;
};

}  // namespace polinom
