/*
 * Starts a program in a forked child with its standard streams redirected, and hands the test its
 * output, its messages, its end and its peak memory. The constructor writes the input file, opens
 * the pipes and forks; the parent then holds the read ends. Read, ReadToEnd and SpliceToEnd take
 * from the same pipe, so each goes on where the last one stopped. Wait reaps the child and belongs
 * after the reading, since a child blocked on a full output pipe does not end by itself. The
 * destructor kills and reaps a child that Wait has not, then removes the directory.
 */
#include "LimitedChild.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "SystemFailure.h"

namespace polinom::testing {
namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) FailWithErrno("cannot write " + path);
}

// Reads until count bytes have come or the writer has closed its end.
std::string ReadFrom(int descriptor, std::size_t count) {
    std::string read;
    std::string block(1 << 16, '\0');
    // A negative descriptor gives an empty string at once: FOutput stays -1 when the output goes
    // to a file.
    while (descriptor >= 0 && read.size() < count) {
        // Asks for no more than is still missing, so later bytes stay in the pipe for the next
        // call: for 70000 bytes, a first read of 65536 leaves 4464 to ask for.
        const ssize_t got = ::read(descriptor, block.data(), std::min(block.size(), count - read.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        read.append(block.data(), static_cast<std::size_t>(got));
    }
    return read;
}

}  // namespace

TLimitedChild::TLimitedChild(const std::string& program, const TChildRequest& request) {
    // The test may stop reading early; a reader that is gone must not end the test process.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    std::string directory = "/tmp/polinom-limited-XXXXXX";
    if (mkdtemp(directory.data()) == nullptr) FailWithErrno("mkdtemp");
    FDirectory = directory;
    const std::string input = FDirectory + "/input";
    WriteFile(input, request.StandardInput);

    // Everything the child needs is prepared here: after fork it only opens, sets limits and
    // runs the program.
    std::vector<std::string> arguments = request.Arguments;
    std::string program_copy = program;
    // The pointers lead into program_copy and arguments, so neither may change before execv.
    std::vector<char*> argv{program_copy.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2] = {-1, -1};
    int error_ends[2] = {-1, -1};
    // The program must not inherit these ends: holding the read end of its own output, it would
    // never get SIGPIPE. The copies that dup2 makes in the child do not carry the flag and stay
    // open.
    if (pipe2(error_ends, O_CLOEXEC) != 0 || (!request.OutputFile && pipe2(ends, O_CLOEXEC) != 0))
        FailWithErrno("pipe2");
    // The widest pipe an unprivileged process may have, as polinom-cli asks for it itself.
    if (!request.OutputFile) static_cast<void>(fcntl(ends[1], F_SETPIPE_SZ, 1 << 20));

    FChild = fork();
    if (FChild < 0) FailWithErrno("fork");
    if (FChild == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int err = error_ends[1];
        const int out =
            request.OutputFile ? open(request.OutputFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : ends[1];
        if (in < 0 || err < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        // An ignored signal stays ignored across execv, so the parent's SIG_IGN is undone here.
        signal(SIGPIPE, SIG_DFL);
        // Set after the files are open, so that a tight limit strikes the program and not this
        // preparation.
        for (const auto& [resource, limit] : request.Limits) {
            const rlimit value{limit, limit};
            if (setrlimit(resource, &value) != 0) _exit(125);
        }
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit leaves alone the stdio buffers and exit handlers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held a write end, reading the pipe would never come to its end.
    close(error_ends[1]);
    FError = error_ends[0];
    if (!request.OutputFile) {
        close(ends[1]);
        FOutput = ends[0];
    }
}

TLimitedChild::~TLimitedChild() {
    if (FOutput >= 0) close(FOutput);
    close(FError);
    if (FChild > 0) {
        kill(FChild, SIGKILL);
        waitpid(FChild, nullptr, 0);
    }
    unlink((FDirectory + "/input").c_str());
    rmdir(FDirectory.c_str());
}

std::string TLimitedChild::Read(std::size_t count) { return ReadFrom(FOutput, count); }

std::string TLimitedChild::ReadToEnd() { return Read(std::string().max_size()); }

std::string TLimitedChild::SpliceToEnd() {
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) FailWithErrno("cannot make a pipe");
    std::string read;
    for (;;) {
        // At most the second pipe's default size, so that the splice never waits for its reader.
        const ssize_t moved = splice(FOutput, nullptr, ends[1], nullptr, std::size_t{1} << 16, 0);
        if (moved < 0 && errno == EINTR) continue;
        if (moved < 0) FailWithErrno("cannot splice standard output");
        if (moved == 0) break;
        // Takes exactly the bytes just moved: ends[1] is still open here, so asking for one more
        // would block.
        read += ReadFrom(ends[0], static_cast<std::size_t>(moved));
    }
    close(ends[0]);
    close(ends[1]);
    return read;
}

TChildEnd TLimitedChild::Wait(std::chrono::milliseconds wait) {
    TChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int status = 0;
    rusage usage{};
    // The test may poll: only the program under test must not.
    while (wait4(FChild, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            end.TimedOut = true;
            kill(FChild, SIGKILL);
            wait4(FChild, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Tells the destructor that the child is reaped, as its pid may by now belong to another
    // process. To wait4, -1 means any child, so Wait is for one call per object.
    FChild = -1;
    if (!end.TimedOut && WIFEXITED(status)) end.ExitStatus = WEXITSTATUS(status);
    if (!end.TimedOut && WIFSIGNALED(status)) end.TerminatingSignal = WTERMSIG(status);
    end.PeakResidentKiB = usage.ru_maxrss;
    end.StandardError = ReadFrom(FError, std::string().max_size());
    return end;
}

std::pair<std::string, TChildEnd> RunLimited(const std::string& program, const TChildRequest& request) {
    // The output is drained before Wait, so the ten minutes count from its end, not from the
    // start.
    TLimitedChild child(program, request);
    std::string output = child.ReadToEnd();
    return {std::move(output), child.Wait(std::chrono::minutes(10))};
}

}  // namespace polinom::testing
