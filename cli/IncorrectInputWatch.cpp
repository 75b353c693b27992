#include "cli/IncorrectInputWatch.h"

#include "cli/ComponentMessages.h"

namespace polinom::cli {

void TIncorrectInputWatch::ShowMessage(const AnsiString& text) {
    if (text == kIncorrectInputMessage) FIncorrectInputShown = true;
    FShownBy.ShowMessage(text);
}

}  // namespace polinom::cli
