/*
 * Hides the difference between a Windows console, which takes UTF-16 characters, and streams that
 * carry bytes. On Windows one handle lookup decides whether a stream is a console, and the read
 * and write functions convert between UTF-8 and UTF-16 around the console calls. Elsewhere no
 * stream counts as a console, so callers that test IsConsole first keep to ordinary byte calls.
 */
#include "cli/Terminal.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cwchar>

namespace polinom::cli {

#if defined(_WIN32)
namespace {

// GetConsoleMode succeeds only on a console handle, so a stream redirected to a file or a pipe
// gives nullptr.
HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

std::error_code LastSystemError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

std::string Utf8Of(const wchar_t* text, int size) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text, size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    // The wide command line keeps characters that the narrow argv can lose in the process's code
    // page.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Each argument converted without its terminating NUL: an empty one, or one the system could
    // not convert, is an empty string.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(Utf8Of(wide[i], static_cast<int>(std::wcslen(wide[i]))));
    }
    LocalFree(static_cast<HLOCAL>(wide));
    return arguments;
}

// In text mode each LF would be written as CR LF, so a CR LF already in the text would become CR
// CR LF.
void PrepareStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) static_cast<void>(_setmode(_fileno(stream), _O_BINARY));
}

bool IsConsole(std::FILE* stream) { return ConsoleOf(stream) != nullptr; }

bool IsTypedAt(std::FILE* stream) { return IsConsole(stream); }

// A console ends the input at a line that begins with Ctrl+Z.
std::string_view EndOfTypingKeys() { return "Ctrl+Z, then Enter"; }

std::error_code WriteToConsole(std::FILE* stream, std::string_view utf8) {
    // Bytes waiting in the stream's buffer must go out first, since WriteConsoleW bypasses that
    // buffer and would overtake them.
    if (std::fflush(stream) != 0) return {EIO, std::generic_category()};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
    for (std::size_t written = 0; written < text.size();) {
        // A console takes a limited amount at once.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 8192));
        DWORD done = 0;
        if (WriteConsoleW(ConsoleOf(stream), text.data() + written, chunk, &done, nullptr) == 0)
            return LastSystemError();
        // Advances by what the console took: 20000 units go out as 8192, 8192 and 3616 when each
        // chunk is taken whole.
        written += done;
    }
    return {};
}

// Returns the number of bytes stored; 0 with error left as it was means the end of input. A size
// of 300 asks for 100 units, so at most 300 bytes are copied. The buffer needs room for three
// bytes at least, as one unit is read even for a smaller size.
std::size_t ReadFromConsole(std::FILE* stream, char* buffer, std::size_t size, std::error_code& error) {
    // A UTF-16 unit takes at most three bytes of UTF-8.
    std::wstring typed(std::max<std::size_t>(size / 3, 1), L'\0');
    DWORD count = 0;
    if (ReadConsoleW(ConsoleOf(stream), typed.data(), static_cast<DWORD>(typed.size()), &count, nullptr) == 0) {
        error = LastSystemError();
        return 0;
    }
    if (count == 0 || typed[0] == L'\x1A') return 0;
    const std::string utf8 = Utf8Of(typed.data(), static_cast<int>(count));
    std::copy(utf8.begin(), utf8.end(), buffer);
    return utf8.size();
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // With an argc of 0, argv + 1 would lie past argv + argc and the range would be invalid.
    if (argc <= 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareStandardStreams() {}

bool IsConsole(std::FILE* /*stream*/) { return false; }

bool IsTypedAt(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

std::string_view EndOfTypingKeys() { return "Ctrl+D"; }

std::error_code WriteToConsole(std::FILE* /*stream*/, std::string_view /*utf8*/) {
    return std::make_error_code(std::errc::not_supported);
}

std::size_t ReadFromConsole(std::FILE* /*stream*/, char* /*buffer*/, std::size_t /*size*/, std::error_code& error) {
    error = std::make_error_code(std::errc::not_supported);
    return 0;
}

#endif

}  // namespace polinom::cli
