// The memo's text in the form a terminal or a pipe expects.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Writes the memo's code page 1251 text to stream as UTF-8, each CR LF turned into LF, and flushes
// the stream. Runs of plain ASCII are written from the memo's text itself, so a result of millions
// of terms never exists a second time in memory. Returns the first write error.
std::error_code WriteUtf8WithLineFeeds(std::FILE* stream, std::string_view memo_text);

// Writes the memo's text byte for byte and flushes the stream.
std::error_code WriteAsItIs(std::FILE* stream, std::string_view memo_text);

}  // namespace polinom::cli
