// The memo's text written through a writer made as polinom-cli makes it.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

#include "cli/LendingWriter.h"
#include "cli/OutputText.h"

namespace polinom::testing {

// Through a writer made as polinom-cli makes it: it lends to a pipe that the text would overfill,
// and copies everywhere else. lent, when given, tells whether any byte was lent.
inline std::error_code WriteUtf8WithLineFeeds(std::FILE* stream, std::string_view memo_text, bool* lent = nullptr) {
    cli::TLendingWriter writer(stream, memo_text.size());
    const std::error_code error = cli::WriteUtf8WithLineFeeds(writer, memo_text);
    if (lent != nullptr) *lent = writer.Lent();
    return error;
}
inline std::error_code WriteAsItIs(std::FILE* stream, std::string_view memo_text, bool* lent = nullptr) {
    cli::TLendingWriter writer(stream, memo_text.size());
    const std::error_code error = cli::WriteAsItIs(writer, memo_text);
    if (lent != nullptr) *lent = writer.Lent();
    return error;
}

}  // namespace polinom::testing
