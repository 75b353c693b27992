// Lines of a byte stream such as standard input.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Takes the lines of a stream piece by piece, so that a line of any length is never gathered in a
// buffer of the reader's own before the receiver gathers it in its own form.
class TLineReceiver {
public:
    virtual ~TLineReceiver() = default;
    // The next bytes of the current line; the view lasts only for the call. A piece may end
    // anywhere in the line, inside a UTF-8 character too.
    virtual void AddPiece(std::string_view piece) = 0;
    // The current line is complete: every piece of it has been added (none, for an empty line).
    virtual void EndLine() = 0;
};

// Large enough that reading costs few calls, small enough that a block just read is still in the
// processor's cache while its lines are taken.
inline constexpr std::size_t kInputBlockSize = std::size_t{64} << 10;

// The bytes stream still holds when it reads a regular file; 0 when that is not known (a pipe,
// a terminal).
std::size_t BytesLeft(std::FILE* stream);

// Reads stream to its end, block_size bytes at a time, and hands on each line without its LF or
// CR LF. A UTF-8 byte-order mark at the very start is skipped. A last line without LF counts too, and keeps a CR at its
// end; every other byte, NUL included, stays in its line. Returns the read error, if any: the lines ended before it
// were handed on, and a line it cut short gets no EndLine.
std::error_code ReadInputLines(std::FILE* stream, TLineReceiver& receiver, std::size_t block_size = kInputBlockSize);

}  // namespace polinom::cli
