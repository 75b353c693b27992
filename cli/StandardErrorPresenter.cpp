#include "cli/StandardErrorPresenter.h"

#include <string>

#include "cli/MessageEscaping.h"
#include "cli/StreamWriting.h"
#include "polinom/PolinomMessages.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom::cli {

void TStandardErrorPresenter::ShowMessage(const AnsiString& text) {
    if (!FTrace && text != kIncorrectInputMessage && text != kDelimiterMessage) return;
    std::string line = EscapeMessage(Utf8FromCp1251(text));
    line += '\n';
    // A message box cannot fail either: a lost message must not stop the component.
    static_cast<void>(WriteBytes(stderr, line));
}

void TStandardErrorPresenter::ShowBuiltMessage(const std::function<AnsiString()>& build) {
    if (FTrace) ShowMessage(build());
}

}  // namespace polinom::cli
