// polinom-cli started under resource limits that the child sets on itself before it runs the
// program, with standard input from a file, standard output into a pipe that the test reads at its
// own pace (or into a file), and standard error into a pipe read once the child has ended (its
// messages must fit in the pipe: a few lines do).
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace polinom::testing {

struct TChildRequest {
    std::vector<std::string> Arguments;
    std::string StandardInput;
    // setrlimit(resource, {limit, limit}) in the child, before it runs the program.
    std::vector<std::pair<int, rlim_t>> Limits;
    // Standard output into this file instead of a pipe.
    std::optional<std::string> OutputFile;
};

struct TChildEnd {
    // The exit status, or -1 when a signal ended the process; also -1 with TimedOut.
    int ExitStatus = -1;
    int TerminatingSignal = 0;
    bool TimedOut = false;
    std::string StandardError;
    long PeakResidentKiB = 0;
};

class TLimitedChild {
public:
    TLimitedChild(const std::string& program, const TChildRequest& request);
    ~TLimitedChild();
    TLimitedChild(const TLimitedChild&) = delete;
    TLimitedChild& operator=(const TLimitedChild&) = delete;

    // Reads standard output until count bytes have come or it ends; returns them.
    std::string Read(std::size_t count);
    // Reads standard output to its end.
    std::string ReadToEnd();
    // Moves the rest of standard output with splice(2) into a second pipe, which holds the same
    // pages, and reads it from there: what a reader that passes the bytes on gets.
    std::string SpliceToEnd();
    // Waits for the child to end, at most for wait; kills it when that passes.
    TChildEnd Wait(std::chrono::milliseconds wait);

private:
    pid_t FChild = -1;
    int FOutput = -1;
    int FError = -1;
    std::string FDirectory;
};

// The run of the whole: standard output read to its end, then the child's end.
std::pair<std::string, TChildEnd> RunLimited(const std::string& program, const TChildRequest& request);

}  // namespace polinom::testing
