// Runs a program as a real process: arguments, bytes on its standard input, and its standard
// output and error captured apart, with its exit status or the signal that ended it.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace polinom::testing {

// Where the process's standard output goes.
enum class TOutputTarget {
    Captured,
    // The descriptor is not open at all.
    Closed,
    // A pipe whose reading end was closed before the process started: every write meets EPIPE
    // (or SIGPIPE, which the process starts with at its default action).
    PipeWithoutReader,
    // /dev/full: every write fails with ENOSPC.
    FullDevice,
};

struct TProcessRequest {
    std::vector<std::string> Arguments;
    std::string StandardInput;
    TOutputTarget Output = TOutputTarget::Captured;
    // Guards against a hang only; it is no speed target.
    std::chrono::seconds Deadline{600};
};

struct TProcessResult {
    std::string StandardOutput;
    std::string StandardError;
    // The exit status, or -1 when a signal ended the process.
    int ExitStatus = -1;
    int TerminatingSignal = 0;
    bool TimedOut = false;
};

TProcessResult RunProcess(const std::string& program, const TProcessRequest& request);

// Whether this system can give a process that output: Windows has no closed standard handle to
// inherit and no full device.
bool OutputTargetAvailable(TOutputTarget output);

// Shown by GoogleTest when a check on a result fails; long output is cut.
void PrintTo(const TProcessResult& result, std::ostream* os);

}  // namespace polinom::testing
