// Writing a long text into a pipe without copying it.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Writes to a stream, taking bytes in two kinds: bytes copied at once, as any write copies them,
// and bytes lent. Into a pipe, lent bytes are not copied: the pipe takes the memory pages that hold
// them (vmsplice), and its reader copies them from there, so passing tens of megabytes costs the
// writer next to nothing. Anywhere else, and wherever the system refuses, lent bytes are copied.
//
// Lent bytes must stay unchanged, and their memory allocated, until Finish returns: until then the
// reader may still be reading them from those pages. Finish waits for the reader to take them.
// Only an output larger than the pipe is lent: any write of it waits for the reader all the same,
// where a smaller one could leave its bytes in the pipe and the writer end before they are read.
class TLendingWriter {
public:
    // total: the bytes the output will hold, about.
    TLendingWriter(std::FILE* stream, std::size_t total);
    TLendingWriter(const TLendingWriter&) = delete;
    TLendingWriter& operator=(const TLendingWriter&) = delete;

    std::error_code Copy(std::string_view bytes);
    std::error_code Lend(std::string_view bytes);
    // Flushes the stream, then waits until the pipe's reader has taken every lent byte, or is gone.
    std::error_code Finish();

private:
    std::FILE* FStream;
    // The stream's descriptor when it is a pipe, -1 when bytes cannot be lent to it.
    int FPipe = -1;
    bool FLent = false;
};

}  // namespace polinom::cli
