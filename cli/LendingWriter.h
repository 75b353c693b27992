// Writing a long text into a pipe without copying it.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

#include "cli/ExitStatus.h"

namespace polinom::cli {

// Writes to a stream, taking bytes in two kinds: bytes copied at once, as any write copies them,
// and bytes lent. Into a pipe, lent bytes are not copied: the pipe takes the memory pages that hold
// them, and its reader copies them from there, so passing tens of megabytes costs the writer next
// to nothing. Anywhere else, and wherever the system refuses, lent bytes are copied.
//
// The pipe holds the pages, not a copy: lent bytes must never be written to again, for the reader
// may read them at any time, even after the process has ended. A writer made with lending allowed
// therefore lends only a text that is complete and never changes again, and once Lent() the
// process ends through EndProcess, which frees nothing, whatever happens next. Only an output
// larger than the pipe is lent; a smaller one is copied.
class TLendingWriter {
public:
    // Lends when stream is a pipe that total bytes, about the output's size, would overfill.
    TLendingWriter(std::FILE* stream, std::size_t total);
    TLendingWriter(const TLendingWriter&) = delete;
    TLendingWriter& operator=(const TLendingWriter&) = delete;

    std::error_code Copy(std::string_view bytes);
    std::error_code Lend(std::string_view bytes);
    std::error_code Flush();
    // Whether any byte went to the pipe as lent pages.
    bool Lent() const { return FLent; }

private:
    std::FILE* FStream;
    // The stream's descriptor when bytes are lent to it, -1 when they are copied.
    int FPipe = -1;
    bool FLent = false;
};

// Ends the process with status at once: flushes the standard streams and calls std::_Exit, so that no
// destructor or free() writes into memory whose pages a pipe still holds (free() writes into the
// block it frees).
[[noreturn]] void EndProcess(TExitStatus status);

// Says "polinom-cli: " what on standard error without taking any memory, then ends the process
// with kExitFailure as EndProcess does: the way out when something fails after bytes were lent.
[[noreturn]] void EndProcessWithError(const char* what) noexcept;

}  // namespace polinom::cli
