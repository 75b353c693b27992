// One run of the component: the window's construction, the optional delimiter, the lines through
// SetPolinoms, and the memo's text on standard output.
#pragma once

#include <string_view>

#include "cli/ExitStatus.h"
#include "cli/Options.h"

namespace polinom::cli {

TExitStatus RunPolinom(const TOptions& options);

// Writes the memo's text, complete and never to change again, on standard output, and reports a
// write error. Once any of it was lent to a pipe the process ends here, however the writing ended,
// without returning or unwinding: the pipe holds the text's pages, which a destructor would free
// and free() would write into (see TLendingWriter).
TExitStatus WriteResult(const TOptions& options, std::string_view memo_text);

}  // namespace polinom::cli
