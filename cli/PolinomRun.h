// One run of the component: the window's construction, the optional delimiter, the lines through
// SetPolinoms, and the memo's text on standard output.
#pragma once

#include "cli/ExitStatus.h"
#include "cli/Options.h"

namespace polinom::cli {

TExitStatus RunPolinom(const TOptions& options);

}  // namespace polinom::cli
