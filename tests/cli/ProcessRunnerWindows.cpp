// RunProcess on Windows: the program started with CreateProcessW, its standard handles pipes that
// threads of ours fill and empty, so that neither side waits on the other.
#include <windows.h>

#include <cwchar>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "ProcessRunner.h"

namespace polinom::testing {
namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": error " + std::to_string(GetLastError()));
}

std::wstring Wide(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// One argument quoted as CommandLineToArgvW reads it back: backslashes count only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

struct TPipe {
    TPipe() {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (CreatePipe(&Read, &Write, &inheritable, 0) == 0) Fail("CreatePipe");
    }
    ~TPipe() {
        Close(Read);
        Close(Write);
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;
    static void Close(HANDLE& handle) {
        if (handle != nullptr) CloseHandle(handle);
        handle = nullptr;
    }
    // The end that stays with us is not inherited.
    void KeepOurs(HANDLE ours) { SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0); }
    HANDLE Read = nullptr;
    HANDLE Write = nullptr;
};

std::string ReadAll(HANDLE handle) {
    std::string read;
    char block[1 << 16];
    DWORD count = 0;
    while (ReadFile(handle, block, sizeof block, &count, nullptr) != 0 && count > 0) read.append(block, count);
    return read;
}

}  // namespace

bool OutputTargetAvailable(TOutputTarget output) {
    return output == TOutputTarget::Captured || output == TOutputTarget::PipeWithoutReader;
}

TProcessResult RunProcess(const std::string& program, const TProcessRequest& request) {
    if (!OutputTargetAvailable(request.Output)) throw std::logic_error("no such output target on Windows");
    TPipe input;
    TPipe output;
    TPipe error;
    input.KeepOurs(input.Write);
    output.KeepOurs(output.Read);
    error.KeepOurs(error.Read);
    if (request.Output == TOutputTarget::PipeWithoutReader) TPipe::Close(output.Read);

    std::wstring command_line;
    AppendQuoted(command_line, Wide(program));
    for (const std::string& argument : request.Arguments) {
        command_line += L' ';
        AppendQuoted(command_line, Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Read;
    startup.hStdOutput = output.Write;
    startup.hStdError = error.Write;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &process) == 0) {
        Fail("CreateProcessW");
    }
    CloseHandle(process.hThread);
    TPipe::Close(input.Read);
    TPipe::Close(output.Write);
    TPipe::Close(error.Write);

    std::thread feeder([&input, &request] {
        std::string_view rest = request.StandardInput;
        DWORD written = 0;
        while (!rest.empty() &&
               WriteFile(input.Write, rest.data(), static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 16)),
                         &written, nullptr) != 0) {
            rest.remove_prefix(written);
        }
        TPipe::Close(input.Write);
    });
    TProcessResult result;
    std::thread error_reader([&error, &result] { result.StandardError = ReadAll(error.Read); });
    if (output.Read != nullptr) result.StandardOutput = ReadAll(output.Read);
    const auto deadline = static_cast<DWORD>(std::chrono::milliseconds(request.Deadline).count());
    if (WaitForSingleObject(process.hProcess, deadline) == WAIT_TIMEOUT) {
        result.TimedOut = true;
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    feeder.join();
    error_reader.join();
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    if (!result.TimedOut) result.ExitStatus = static_cast<int>(status);
    return result;
}

}  // namespace polinom::testing
