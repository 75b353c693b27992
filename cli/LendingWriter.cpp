#include "cli/LendingWriter.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/uio.h>
#endif

#include <cerrno>
#include <cstdlib>

#include "cli/Diagnostics.h"
#include "cli/StreamWriting.h"

namespace polinom::cli {
namespace {

// The stream's descriptor when it is a pipe that total bytes would overfill; -1 otherwise.
int PipeToLendTo(std::FILE* stream, std::size_t total) {
#if defined(__linux__)
    const int pipe = PipeDescriptor(stream);
    if (pipe < 0) return -1;
    const int capacity = fcntl(pipe, F_GETPIPE_SZ);
    if (capacity > 0 && total > static_cast<std::size_t>(capacity)) return pipe;
#else
    static_cast<void>(stream);
    static_cast<void>(total);
#endif
    return -1;
}

}  // namespace

TLendingWriter::TLendingWriter(std::FILE* stream, std::size_t total)
    : FStream(stream), FPipe(PipeToLendTo(stream, total)) {}

std::error_code TLendingWriter::Copy(std::string_view bytes) { return WriteBytes(FStream, bytes); }

std::error_code TLendingWriter::Lend(std::string_view bytes) {
#if defined(__linux__)
    // A short run is copied: lent, it would take a slot of the pipe (a page) for a few bytes.
    constexpr std::size_t kShortestLent = 4096;
    if (FPipe < 0 || bytes.size() < kShortestLent) return Copy(bytes);
    // What the stream holds goes first, so that the pipe gets everything in order.
    if (const std::error_code error = FlushStream(FStream)) return error;
    while (!bytes.empty()) {
        // vmsplice(2) page lending: the pipe takes references to these pages, not a copy. Safe by
        // design: the text is complete before its first byte is lent, nothing writes to it after,
        // and the process then ends through EndProcess (std::_Exit), so that no destructor or free()
        // writes into a page a reader, even one reading after the end, may still take. Pinned
        // against the copy by CliReader.ThatWaitsForTheEndBeforeTheLastBytesGetsThemAll.
        iovec pages{const_cast<char*>(bytes.data()), bytes.size()};
        const ssize_t taken = vmsplice(FPipe, &pages, 1, 0);
        if (taken < 0 && errno == EINTR) continue;
        if (taken <= 0) {
            // Refused (a reader gone, a descriptor opened without blocking, a system that cannot):
            // copied instead, which reports a real write error as any copy does.
            FPipe = -1;
            return Copy(bytes);
        }
        FLent = true;
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
    return {};
#else
    return Copy(bytes);
#endif
}

std::error_code TLendingWriter::Flush() { return FlushStream(FStream); }

void EndProcess(TExitStatus status) {
    static_cast<void>(std::fflush(stdout));
    static_cast<void>(std::fflush(stderr));
    std::_Exit(status);
}

void EndProcessWithError(const char* what) noexcept {
    // Unbuffered and written piece by piece: nothing here allocates.
    static_cast<void>(std::fputs(kProgramName.data(), stderr));
    static_cast<void>(std::fputs(": ", stderr));
    static_cast<void>(std::fputs(what, stderr));
    static_cast<void>(std::fputs("\n", stderr));
    EndProcess(kExitFailure);
}

}  // namespace polinom::cli
