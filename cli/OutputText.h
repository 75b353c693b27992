// The memo's text in the form a terminal or a pipe expects.
#pragma once

#include <string_view>
#include <system_error>

#include "cli/LendingWriter.h"

namespace polinom::cli {

// Writes the memo's code page 1251 text as UTF-8, each CR LF turned into LF, and flushes. Runs of
// plain ASCII are lent from the memo's text itself, so a result of millions of terms never exists a
// second time in memory. Returns the first write error.
std::error_code WriteUtf8WithLineFeeds(TLendingWriter& writer, std::string_view memo_text);

// Writes the memo's text byte for byte, lent, and flushes.
std::error_code WriteAsItIs(TLendingWriter& writer, std::string_view memo_text);

}  // namespace polinom::cli
