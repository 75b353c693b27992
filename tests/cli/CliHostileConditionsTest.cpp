// polinom-cli under conditions a user or the system imposes: a reader that stops before the end,
// an address space cut to what the run needs, too little memory, a file-size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "CliRun.h"
#include "LimitedChild.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

// A sanitizer reserves terabytes of address space for itself. GCC says it is on with a macro of its
// own, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAddressSpaceCanBeLimited = false;
#elif defined(__has_feature)
constexpr bool kAddressSpaceCanBeLimited = !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer));
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// A reader that takes all but the last 500 kB and takes the rest only once polinom-cli has ended,
// as a script does that reads after the writer: polinom-cli must not wait for it, and the bytes
// it takes later, read or spliced on into another pipe, must be the result, exactly.
TEST(CliReader, ThatWaitsForTheEndBeforeTheLastBytesGetsThemAll) {
    const CancellingLines lines = CancellingLinesOf(200'000);
    constexpr std::size_t kLeftInThePipe = 500'000;
    ASSERT_GT(lines.Output.size(), 4 * kLeftInThePipe);
    for (const bool raw : {false, true}) {
        for (const bool spliced : {false, true}) {
            SCOPED_TRACE(std::string(raw ? "--raw" : "converted") + (spliced ? ", spliced on" : ", read"));
            const std::string& expected = raw ? lines.RawOutput : lines.Output;
            TChildRequest request;
            if (raw) request.Arguments = {"--raw"};
            request.StandardInput = lines.Input;
            TLimitedChild child(POLINOM_CLI_PATH, request);
            std::string read = child.Read(expected.size() - kLeftInThePipe);
            // Bounds the wait only: a writer that waits for its reader never ends.
            const TChildEnd end = child.Wait(std::chrono::seconds(1));
            EXPECT_FALSE(end.TimedOut) << "polinom-cli waited for its reader";
            EXPECT_EQ(end.ExitStatus, 0) << end.StandardError;
            read += spliced ? child.SpliceToEnd() : child.ReadToEnd();
            EXPECT_SAME_TEXT(read, expected);
        }
    }
}

// Two lines of a million coefficients each, as a user's data might be: up to six digits, either
// sign, about one in ten zero (a fixed pseudo-random sequence).
std::string MillionCoefficientLines() {
    std::uint64_t state = 42;
    std::string lines;
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < 1'000'000; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto draw = static_cast<std::int64_t>(state >> 33);
            const std::int64_t value = draw % 10 == 0 ? 0 : (draw / 10) % 1'999'999 - 999'999;
            if (i != 0) lines += ',';
            lines += std::to_string(value);
        }
        lines += '\n';
    }
    return lines;
}

// Room is taken for what is written, not for what could be: with its address space cut to one and
// a half times the resident memory it needs, a run of a million terms still gives its result (the
// second thread it cannot start included).
TEST(CliAddressSpace, MillionTermsRunWithinOneAndAHalfTimesItsPeak) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "built with a sanitizer";
    TChildRequest request;
    request.StandardInput = MillionCoefficientLines();
    const auto [unlimited_output, unlimited] = RunLimited(POLINOM_CLI_PATH, request);
    ASSERT_EQ(unlimited.ExitStatus, 0) << unlimited.StandardError;
    const auto peak_bytes = static_cast<rlim_t>(unlimited.PeakResidentKiB) * 1024;
    request.Limits = {{RLIMIT_AS, peak_bytes * 3 / 2}};
    const auto [output, end] = RunLimited(POLINOM_CLI_PATH, request);
    SCOPED_TRACE("peak without a limit: " + std::to_string(unlimited.PeakResidentKiB) + " KiB");
    EXPECT_EQ(end.ExitStatus, 0);
    EXPECT_EQ(end.StandardError, "");
    EXPECT_SAME_TEXT(output, unlimited_output);
}

// Too little memory for the result: the component says what it always says for a recompute that
// fails, and polinom-cli says why, so that the user does not look for a fault in the input.
TEST(CliAddressSpace, RecomputeOutOfMemoryIsSaidAfterTheComponentsMessage) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "built with a sanitizer";
    const CancellingLines lines = CancellingLinesOf(1'000'000);
    TChildRequest request;
    request.StandardInput = lines.Input;
    // Room for the program and its input, not for the 50 MB of the result.
    request.Limits = {{RLIMIT_AS, rlim_t{64} << 20}};
    const auto [output, end] = RunLimited(POLINOM_CLI_PATH, request);
    EXPECT_EQ(end.ExitStatus, 1);
    EXPECT_EQ(end.StandardError, "Incorrect input!\npolinom-cli: out of memory\n");
    EXPECT_EQ(output, "");
}

struct FileSizeRun {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const FileSizeRun& row, std::ostream* os) { *os << ::testing::PrintToString(row.arguments); }

class CliFileSizeLimit : public ::testing::TestWithParam<FileSizeRun> {};

// A file-size limit is answered as a full disk is: a message and status 1, not death by SIGXFSZ.
TEST_P(CliFileSizeLimit, IsReportedAsAWriteError) {
    TChildRequest request;
    request.Arguments = GetParam().arguments;
    request.OutputFile = ::testing::TempDir() + "polinom-file-size-limit";
    request.Limits = {{RLIMIT_FSIZE, 16}};
    const auto [output, end] = RunLimited(POLINOM_CLI_PATH, request);
    EXPECT_EQ(end.TerminatingSignal, 0);
    EXPECT_EQ(end.ExitStatus, 1);
    EXPECT_EQ(end.StandardError,
              std::string("polinom-cli: cannot write standard output: ") + std::strerror(EFBIG) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, CliFileSizeLimit,
                         ::testing::Values(FileSizeRun{"Converted", {"1,2,3", "4,5,6"}},
                                           FileSizeRun{"Raw", {"--raw", "1,2,3", "4,5,6"}},
                                           FileSizeRun{"Help", {"--help"}}),
                         test_support::RowName());

}  // namespace
}  // namespace polinom::testing
