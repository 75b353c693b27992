// polinom-cli: the TPolinom component on a command line. Lines in, the memo's text out, the
// component's messages on standard error.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <csignal>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "cli/Diagnostics.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/PolinomRun.h"
#include "cli/StreamWriting.h"
#include "cli/Terminal.h"

using namespace polinom::cli;

namespace {

// A run on long lines frees buffers of megabytes and then needs as much again: the coefficients
// are freed before the component remembers the lines. Kept in the heap rather than handed back to
// the system, a freed buffer serves the next one, where fresh memory would cost a page fault for
// every 4 KB of it. The process ends soon after, returning everything at once.
void KeepFreedMemoryForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    constexpr int kLargestHeapBlock = 32 << 20;  // the most the C library takes
    constexpr int kNeverTrim = 1 << 30;
    static_cast<void>(mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock));
    static_cast<void>(mallopt(M_TRIM_THRESHOLD, kNeverTrim));
#endif
}

TExitStatus PrintOnStandardOutput(std::string_view text) {
    if (const std::error_code error = WriteWhole(stdout, text)) {
        ReportError("cannot write standard output: " + error.message());
        return kExitFailure;
    }
    return kExitSuccess;
}

TExitStatus Run(std::span<const char* const> arguments) {
    auto parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<TUsageError>(&parsed)) {
        ReportError(error->Message);
        static_cast<void>(WriteWhole(stderr, UsageText()));
        return kExitUsageError;
    }
    const auto& options = std::get<TOptions>(parsed);
    switch (options.Action) {
        case TAction::ShowHelp:
            return PrintOnStandardOutput(UsageText());
        case TAction::ShowVersion:
            return PrintOnStandardOutput(std::string(kProgramName) + " " + POLINOM_VERSION + "\n");
        case TAction::Compute:
            break;
    }
    return RunPolinom(options);
}

}  // namespace

int main(int argc, char* argv[]) {
#if defined(SIGPIPE)
    // A reader that goes away must give a write error to report, not a silent death.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
#endif
#if defined(SIGXFSZ)
    // Nor a file-size limit: the write then fails with EFBIG, reported as a full disk is.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
#endif
    PrepareStandardStreams();
    KeepFreedMemoryForReuse();
    try {
        const std::vector<std::string> arguments = ProgramArguments(argc, argv);
        std::vector<const char*> views;
        views.reserve(arguments.size());
        for (const std::string& argument : arguments) views.push_back(argument.c_str());
        return Run(views);
    } catch (const std::bad_alloc&) {
        ReportError("out of memory");
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
    return kExitFailure;
}
