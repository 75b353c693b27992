// The memo's text in the form a terminal or a pipe expects.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Small enough that a piece, converted, is still in the processor's cache when it is written;
// large enough that the pipe a result usually goes to takes it in few calls. Measured on a text
// of 50 MB: 256 KB beats 64 KB by about a tenth of the writing time, and 1 MB is slower again.
inline constexpr std::size_t kOutputPieceSize = std::size_t{256} << 10;

// Writes the memo's code page 1251 text to stream as UTF-8, each CR LF turned into LF, a piece of
// about piece_size bytes at a time, and flushes the stream. A result of millions of terms so never
// exists a second time in memory. Returns the first write error.
std::error_code WriteUtf8WithLineFeeds(std::FILE* stream, std::string_view memo_text,
                                       std::size_t piece_size = kOutputPieceSize);

}  // namespace polinom::cli
