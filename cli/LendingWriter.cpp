#include "cli/LendingWriter.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/uio.h>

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

#if defined(__linux__)
// The bytes still in the pipe, for its reader to take; 0 also when that cannot be told.
int UnreadBytes(int pipe) {
    int unread = 0;
    return ioctl(pipe, FIONREAD, &unread) == 0 ? unread : 0;
}

bool ReaderGone(int pipe) {
    pollfd end{pipe, POLLOUT, 0};
    return poll(&end, 1, 0) > 0 && (end.revents & POLLERR) != 0;
}
#endif

}  // namespace

TLendingWriter::TLendingWriter(std::FILE* stream, std::size_t total)
    : FStream(stream), FPipe(PipeToLendTo(stream, total)) {}

std::error_code TLendingWriter::Copy(std::string_view bytes) { return WriteBytes(FStream, bytes); }

std::error_code TLendingWriter::Lend(std::string_view bytes) {
#if defined(__linux__)
    if (FPipe < 0 || bytes.empty()) return Copy(bytes);
    // What the stream holds goes first, so that the pipe gets everything in order.
    if (const std::error_code error = FlushStream(FStream)) return error;
    while (!bytes.empty()) {
        iovec pages{const_cast<char*>(bytes.data()), bytes.size()};
        const ssize_t taken = vmsplice(FPipe, &pages, 1, 0);
        if (taken < 0 && errno == EINTR) continue;
        if (taken < 0 && errno == EPIPE) return {errno, std::generic_category()};
        // Refused (a descriptor opened without blocking, a system that cannot): copied instead.
        if (taken <= 0) return Copy(bytes);
        FLent = true;
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
    return {};
#else
    return Copy(bytes);
#endif
}

std::error_code TLendingWriter::Finish() {
    if (const std::error_code error = FlushStream(FStream)) return error;
#if defined(__linux__)
    // The reader takes a pipe's worth in well under a millisecond; checking every 50 µs does not
    // keep it waiting.
    constexpr timespec kPause{0, 50'000};
    while (FLent && UnreadBytes(FPipe) > 0 && !ReaderGone(FPipe)) nanosleep(&kPause, nullptr);
#endif
    return {};
}

}  // namespace polinom::cli
