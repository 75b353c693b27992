#include "ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "SystemFailure.h"

namespace polinom::testing {
namespace {

void Check(int result, const char* what) {
    if (result != 0) {
        if (result > 0) errno = result;  // the posix_spawn family returns the error instead of setting errno
        FailWithErrno(what);
    }
}

// Both ends close on exec; the child gets its ends through dup2, which clears the flag.
struct TPipe {
    TPipe() {
        if (::pipe2(Ends.data(), O_CLOEXEC) != 0) FailWithErrno("pipe2");
    }
    ~TPipe() {
        CloseReadEnd();
        CloseWriteEnd();
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    int ReadEnd() const { return Ends[0]; }
    int WriteEnd() const { return Ends[1]; }
    void CloseReadEnd() { Close(Ends[0]); }
    void CloseWriteEnd() { Close(Ends[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    std::array<int, 2> Ends{-1, -1};
};

class TSpawnActions {
public:
    TSpawnActions() { Check(::posix_spawn_file_actions_init(&FActions), "posix_spawn_file_actions_init"); }
    ~TSpawnActions() { ::posix_spawn_file_actions_destroy(&FActions); }
    TSpawnActions(const TSpawnActions&) = delete;
    TSpawnActions& operator=(const TSpawnActions&) = delete;

    void Dup2(int fd, int target) { Check(::posix_spawn_file_actions_adddup2(&FActions, fd, target), "adddup2"); }
    void Close(int fd) { Check(::posix_spawn_file_actions_addclose(&FActions, fd), "addclose"); }
    void Open(int target, const char* path, int flags) {
        Check(::posix_spawn_file_actions_addopen(&FActions, target, path, flags, 0), "addopen");
    }
    const posix_spawn_file_actions_t* Get() const { return &FActions; }

private:
    posix_spawn_file_actions_t FActions{};
};

// The child starts with every signal at its default action and none blocked, whatever the test
// process does with them: a program that means to survive SIGPIPE has to ignore it itself.
class TSpawnAttributes {
public:
    TSpawnAttributes() {
        Check(::posix_spawnattr_init(&FAttributes), "posix_spawnattr_init");
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        Check(::posix_spawnattr_setsigdefault(&FAttributes, &all), "setsigdefault");
        Check(::posix_spawnattr_setsigmask(&FAttributes, &none), "setsigmask");
        Check(::posix_spawnattr_setflags(&FAttributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK), "setflags");
    }
    ~TSpawnAttributes() { ::posix_spawnattr_destroy(&FAttributes); }
    TSpawnAttributes(const TSpawnAttributes&) = delete;
    TSpawnAttributes& operator=(const TSpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &FAttributes; }

private:
    posix_spawnattr_t FAttributes{};
};

// Reads what is there; false once the writer has closed its end.
bool ReadAvailable(int fd, std::string& into) {
    std::array<char, 1 << 16> buffer{};
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count < 0) return errno == EINTR || errno == EAGAIN;
    into.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

void IgnoreBrokenPipeInTestProcess() {
    // The child may stop reading its input early (a usage error); the test must see that as a
    // short write, not die of it.
    static const bool ignored = [] {
        static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
        return true;
    }();
    static_cast<void>(ignored);
}

void Collect(pid_t child, TPipe& input, std::string_view input_bytes, TPipe& output, TPipe& error,
             const TProcessRequest& request, TProcessResult& result) {
    const auto deadline = std::chrono::steady_clock::now() + request.Deadline;
    std::size_t written = 0;
    if (input_bytes.empty()) input.CloseWriteEnd();
    if (input.WriteEnd() >= 0) ::fcntl(input.WriteEnd(), F_SETFL, O_NONBLOCK);

    while (input.WriteEnd() >= 0 || output.ReadEnd() >= 0 || error.ReadEnd() >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(child, SIGKILL);
            result.TimedOut = true;
            break;
        }
        std::array<pollfd, 3> fds{
            {{input.WriteEnd(), POLLOUT, 0}, {output.ReadEnd(), POLLIN, 0}, {error.ReadEnd(), POLLIN, 0}}};
        const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) FailWithErrno("poll");
        if (ready <= 0) continue;

        if (fds[0].revents != 0) {
            const std::size_t chunk = std::min<std::size_t>(input_bytes.size() - written, 1 << 16);
            const ssize_t count = ::write(input.WriteEnd(), input_bytes.data() + written, chunk);
            if (count > 0) written += static_cast<std::size_t>(count);
            // EPIPE: the child no longer reads; what it has not read stays unread.
            if ((count < 0 && errno != EAGAIN && errno != EINTR) || written == input_bytes.size()) {
                input.CloseWriteEnd();
            }
        }
        if (fds[1].revents != 0 && !ReadAvailable(output.ReadEnd(), result.StandardOutput)) output.CloseReadEnd();
        if (fds[2].revents != 0 && !ReadAvailable(error.ReadEnd(), result.StandardError)) error.CloseReadEnd();
    }
}

}  // namespace

TProcessResult RunProcess(const std::string& program, const TProcessRequest& request) {
    IgnoreBrokenPipeInTestProcess();
    TPipe input;
    TPipe output;
    TPipe error;
    TSpawnActions actions;
    actions.Dup2(input.ReadEnd(), STDIN_FILENO);
    switch (request.Output) {
        case TOutputTarget::Captured:
            actions.Dup2(output.WriteEnd(), STDOUT_FILENO);
            break;
        case TOutputTarget::Closed:
            actions.Close(STDOUT_FILENO);
            break;
        case TOutputTarget::PipeWithoutReader:
            output.CloseReadEnd();
            actions.Dup2(output.WriteEnd(), STDOUT_FILENO);
            break;
        case TOutputTarget::FullDevice:
            actions.Open(STDOUT_FILENO, "/dev/full", O_WRONLY);
            break;
    }
    actions.Dup2(error.WriteEnd(), STDERR_FILENO);
    const TSpawnAttributes attributes;

    std::vector<char*> argv;
    std::string program_copy = program;
    std::vector<std::string> arguments = request.Arguments;
    argv.push_back(program_copy.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    Check(::posix_spawn(&child, program.c_str(), actions.Get(), attributes.Get(), argv.data(), environ), "posix_spawn");
    input.CloseReadEnd();
    output.CloseWriteEnd();
    error.CloseWriteEnd();
    if (request.Output != TOutputTarget::Captured) output.CloseReadEnd();

    TProcessResult result;
    Collect(child, input, request.StandardInput, output, error, request, result);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) FailWithErrno("waitpid");
    }
    if (WIFEXITED(status)) result.ExitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.TerminatingSignal = WTERMSIG(status);
    return result;
}

bool OutputTargetAvailable(TOutputTarget /*output*/) { return true; }

}  // namespace polinom::testing
