#include "cli/StreamWriting.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "cli/Terminal.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace polinom::cli {
namespace {

std::error_code LastError() {
#if defined(_WIN32)
    // The C library of Windows reports a pipe whose reader has gone as an invalid argument; it is
    // a broken pipe, as everywhere else.
    const DWORD system_error = GetLastError();
    if (system_error == ERROR_NO_DATA || system_error == ERROR_BROKEN_PIPE) return {EPIPE, std::generic_category()};
#endif
    // A stream can fail without a system error (none is set for some short writes); say so then.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// A stream can fail without setting either code, and the codes only ever change on failure: each is
// cleared first, so that a code an earlier call left (a broken pipe) cannot name this failure.
void ClearErrors() {
    errno = 0;
#if defined(_WIN32)
    SetLastError(ERROR_SUCCESS);
#endif
}

}  // namespace

std::error_code WriteBytes(std::FILE* stream, std::string_view bytes) {
    if (IsConsole(stream)) return WriteToConsole(stream, bytes);
    ClearErrors();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) return LastError();
    return {};
}

std::error_code FlushStream(std::FILE* stream) {
    ClearErrors();
    if (std::fflush(stream) != 0) return LastError();
    return {};
}

std::error_code WriteWhole(std::FILE* stream, std::string_view bytes) {
    if (const std::error_code error = WriteBytes(stream, bytes)) return error;
    return FlushStream(stream);
}

int PipeDescriptor(std::FILE* stream) {
    const int descriptor = fileno(stream);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode)) return -1;
    return descriptor;
}

void WidenPipe(std::FILE* stream) {
#if defined(F_SETPIPE_SZ)
    // The most an unprivileged process may ask for unless the system was set otherwise.
    constexpr int kPipeSize = 1 << 20;
    const int pipe = PipeDescriptor(stream);
    if (pipe >= 0) static_cast<void>(fcntl(pipe, F_SETPIPE_SZ, kPipeSize));
#else
    static_cast<void>(stream);
#endif
}

}  // namespace polinom::cli
