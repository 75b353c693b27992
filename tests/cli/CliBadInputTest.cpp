// polinom-cli given input it must survive: malformed UTF-8, NUL bytes, huge lines, a million lines,
// and standard output that cannot be written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "CliRun.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

using namespace std::string_literals;

struct OddTextRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string standard_input;
    std::string expected_output;
    std::vector<std::string> expected_messages;
};

void PrintTo(const OddTextRun& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.arguments) << " with input " << ::testing::PrintToString(row.standard_input);
}

class CliOddText : public ::testing::TestWithParam<OddTextRun> {};

TEST_P(CliOddText, IsPassedOnAsConverted) {
    const OddTextRun& row = GetParam();
    const TProcessResult result = RunCli(row.arguments, row.standard_input);
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.StandardOutput, row.expected_output);
    EXPECT_EQ(result.StandardError, MessageLines(row.expected_messages));
}

// The traced list text shows each line as the component received it.
std::vector<std::string> TraceOfLines(const std::string& list_text) {
    return Joined(ConstructionMessages(), {"SetPolinoms", "Addition", list_text, "", ""});
}

// The same when a third line, which carries the odd text, is given: polinom-cli notes it is not used.
std::vector<std::string> TraceOfThreeLines(const std::string& list_text) {
    return Joined(TraceOfLines(list_text), {std::string(kThreeLinesNote)});
}

// The lines 1,2 and 3.
std::string OnePlusTwoResult() { return PrintedResult("1+2*(x^1)", "3", "4+2*(x^1)"); }

INSTANTIATE_TEST_SUITE_P(Encoding, CliOddText,
                         ::testing::Values(OddTextRun{"MalformedByteInArgumentBecomesQuestionMark",
                                                      {"--trace", "1,2", "3", "\xFF"},
                                                      "",
                                                      OnePlusTwoResult(),
                                                      TraceOfThreeLines("1,2\\r\\n3\\r\\n?\\r\\n")},
                                           OddTextRun{"MalformedSequenceOnStandardInputBecomesQuestionMark",
                                                      {"--trace"},
                                                      "1,2\n3\n\xC3\x28\n",
                                                      OnePlusTwoResult(),
                                                      TraceOfThreeLines("1,2\\r\\n3\\r\\n?(\\r\\n")},
                                           OddTextRun{"CyrillicSurvivesTheRoundTrip",
                                                      {"--trace", "1,2", "3", "Привет"},
                                                      "",
                                                      OnePlusTwoResult(),
                                                      TraceOfThreeLines("1,2\\r\\n3\\r\\nПривет\\r\\n")},
                                           OddTextRun{"CharacterOutsideCodePageBecomesQuestionMark",
                                                      {"--trace", "1,2", "3", "日本"},
                                                      "",
                                                      OnePlusTwoResult(),
                                                      TraceOfThreeLines("1,2\\r\\n3\\r\\n??\\r\\n")},
                                           OddTextRun{"MalformedByteAsDelimiterIsOneRefusedCharacter",
                                                      {"-d", "\xFF", "1,2", "3"},
                                                      "",
                                                      OnePlusTwoResult(),
                                                      {"Delimiter must be: , . ; space "}}),
                         test_support::RowName());

// A NUL inside a line reaches the component: the parse skips it between tokens, and the integer
// conversion ends its token there. Were the NUL dropped, "1\0" "9" would read as 19.
INSTANTIATE_TEST_SUITE_P(NulBytes, CliOddText,
                         ::testing::Values(OddTextRun{"EndsTheToken",
                                                      {"--trace"},
                                                      "1\0"
                                                      "9,2\n3\n"s,
                                                      OnePlusTwoResult(),
                                                      TraceOfLines("1\0"
                                                                   "9,2\\r\\n3\\r\\n"s)},
                                           OddTextRun{"SkippedBeforeToken",
                                                      {},
                                                      "\0"
                                                      "1,\0"
                                                      "2\n3\n"s,
                                                      OnePlusTwoResult(),
                                                      {}}),
                         test_support::RowName());

TEST(CliBadInput, MalformedUtf8InACoefficientFailsLikeAnyBadToken) {
    const TProcessResult result = RunCli({"1,\xFF", "2"});
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.StandardOutput, "");
    EXPECT_EQ(result.StandardError,
              "Incorrect input!\npolinom-cli: line 1, term 2 at column 3: '?' is not an integer\n");
}

constexpr std::size_t kHugeLineSize = 100'000'000;

// 100 MB of "0000000000," ending in "1": about nine million zero coefficients, which print
// nothing, so the whole result can be compared.
TEST(CliHugeInput, HundredMegabyteLineOfZeroCoefficients) {
    const std::string token = "0000000000,";
    const std::size_t zeros = (kHugeLineSize - 1) / token.size();
    std::string input;
    input.reserve(kHugeLineSize + 3);
    for (std::size_t i = 0; i < zeros; ++i) input += token;
    input += "1";
    ASSERT_EQ(input.size(), kHugeLineSize);
    input += "\n2\n";

    const TProcessResult result = RunCli({}, std::move(input));
    SCOPED_TRACE(::testing::PrintToString(result));
    const std::string highest_term = "+1*(x^" + std::to_string(zeros) + ")";
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.StandardOutput, PrintedResult(highest_term, "2", "2" + highest_term));
    EXPECT_EQ(result.StandardError, "");
}

TEST(CliHugeInput, HundredMegabyteTokenIsRefused) {
    const TProcessResult result = RunCli({}, std::string(kHugeLineSize, '1') + "\n2\n");
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.StandardOutput, "");
    EXPECT_EQ(result.StandardError, "Incorrect input!\npolinom-cli: line 1, term 1 at column 1: '" +
                                        std::string(57, '1') +
                                        "...' is outside the 32-bit range, -2147483648 to 2147483647\n");
}

// The case a user meets: a long line with one bad coefficient near its end, found by its term
// number and its column.
TEST(CliHugeInput, BadTermAtTheEndOfALongLineIsFound) {
    std::string line;
    for (int i = 0; i < 199'999; ++i) line += "12,";
    line += "1O";
    const TProcessResult result = RunCli({}, line + "\n2\n");
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.StandardOutput, "");
    EXPECT_EQ(result.StandardError,
              "Incorrect input!\npolinom-cli: line 1, term 200000 at column 599998: '1O' is not an integer\n");
}

TEST(CliHugeInput, MillionLinesOnStandardInputOnlyFirstTwoCount) {
    std::string input = "1,2,3\n4,5,6\n";
    for (int i = 2; i < 1'000'000; ++i) input += "7\n";
    const TProcessResult result = RunCli({}, std::move(input));
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.StandardOutput, ExampleResult());
    EXPECT_EQ(result.StandardError, "polinom-cli: 1000000 lines given; only the first two are used\n");
}

TEST(CliHugeInput, MillionCoefficientsInEachLine) {
    const CancellingLines lines = CancellingLinesOf(1'000'000);
    const TProcessResult result = RunCli({}, lines.Input);
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_SAME_TEXT(result.StandardOutput, lines.Output);
    EXPECT_EQ(result.StandardError, "");
}

struct UnwritableOutputRun {
    const char* name;
    std::vector<std::string> arguments;
    TOutputTarget output;
    int expected_error;
};

void PrintTo(const UnwritableOutputRun& row, std::ostream* os) { *os << ::testing::PrintToString(row.arguments); }

class CliUnwritableOutput : public ::testing::TestWithParam<UnwritableOutputRun> {};

TEST_P(CliUnwritableOutput, ReportsTheWriteErrorAndExitsOne) {
    const UnwritableOutputRun& row = GetParam();
    if (!OutputTargetAvailable(row.output)) GTEST_SKIP() << "no such output on this system";
    const TProcessResult result = RunCli(row.arguments, {}, row.output);
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.TerminatingSignal, 0);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.StandardError,
              std::string("polinom-cli: cannot write standard output: ") + std::strerror(row.expected_error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliUnwritableOutput,
    ::testing::Values(
        UnwritableOutputRun{"ClosedDescriptor", {"1,2,3", "4,5,6"}, TOutputTarget::Closed, EBADF},
        UnwritableOutputRun{"PipeWithoutReader", {"1,2,3", "4,5,6"}, TOutputTarget::PipeWithoutReader, EPIPE},
        UnwritableOutputRun{"FullDevice", {"1,2,3", "4,5,6"}, TOutputTarget::FullDevice, ENOSPC},
        UnwritableOutputRun{"RawToPipeWithoutReader", {"--raw", "1", "2"}, TOutputTarget::PipeWithoutReader, EPIPE},
        UnwritableOutputRun{"HelpToClosedDescriptor", {"--help"}, TOutputTarget::Closed, EBADF},
        UnwritableOutputRun{"VersionToFullDevice", {"--version"}, TOutputTarget::FullDevice, ENOSPC}),
    test_support::RowName());

}  // namespace
}  // namespace polinom::testing
