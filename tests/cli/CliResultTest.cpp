// polinom-cli run as a process: the printed result, the messages on standard error, the exit status.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CliRun.h"

namespace polinom::testing {
namespace {

// One run that must succeed. The three expectations are whole texts, so a row with a note or a
// warning spells it out in expected_error, final line feed included.
struct CliRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string standard_input;
    std::string expected_output;
    std::string expected_error;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CliRun. PrintToString quotes and escapes the text, which keeps line ends in the input visible
// in a failure report.
void PrintTo(const CliRun& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.arguments) << " with input " << ::testing::PrintToString(row.standard_input);
}

class CliPrintsResult : public ::testing::TestWithParam<CliRun> {};

// Standard error is compared whole even though the run succeeds: an unexpected warning fails the
// row just as a missing one does.
TEST_P(CliPrintsResult, ExitsZero) {
    const CliRun& row = GetParam();
    const TProcessResult result = RunCli(row.arguments, row.standard_input);
    // Attaches the complete result to each failure below, so a wrong exit status is reported
    // together with what the process printed.
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.StandardOutput, row.expected_output);
    EXPECT_EQ(result.StandardError, row.expected_error);
}

// The blank before the line feed belongs to the message. The line feed is included here, whereas
// kThreeLinesNote has none and the rows using it add their own.
constexpr const char* kDelimiterMessageLine = "Delimiter must be: , . ; space \n";

// Sums show how terms are printed: -1,2 and 3 give 2+2*(x^1), while 1,1 and -1,1 cancel the
// constant and leave +2*(x^1) with its leading plus. Where arguments compete with standard input,
// the input holds 7 and 8, so reading it would change the result visibly. After a leading "--",
// --raw is a third line: it earns the note and leaves the output converted. The byte order mark is
// a literal of its own because a hexadecimal escape would swallow the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliPrintsResult,
    ::testing::Values(
        CliRun{"ExampleFromArguments", {"1,2,3", "4,5,6"}, "", ExampleResult(), ""},
        CliRun{"ExampleFromStandardInput", {}, "1,2,3\n4,5,6\n", ExampleResult(), ""},
        CliRun{"StandardInputWithCrLf", {}, "1,2,3\r\n4,5,6\r\n", ExampleResult(), ""},
        CliRun{"StandardInputWithoutFinalLineFeed", {}, "1,2,3\n4,5,6", ExampleResult(), ""},
        CliRun{"DoubleDashAloneReadsStandardInput", {"--"}, "1,2,3\n4,5,6\n", ExampleResult(), ""},
        CliRun{"ArgumentsWinOverStandardInput", {"1,2,3", "4,5,6"}, "7\n8\n", ExampleResult(), ""},
        CliRun{"ThirdLineIgnoredWithANote",
               {"1,2,3", "4,5,6", "junk"},
               "",
               ExampleResult(),
               std::string(kThreeLinesNote) + "\n"},
        CliRun{"ByteOrderMarkOnStandardInputSkipped",
               {},
               "\xEF\xBB\xBF"
               "1,2,3\n4,5,6\n",
               ExampleResult(),
               ""},
        CliRun{
            "DoubleDashBeforeNegativeLine", {"--", "-1,2", "3"}, "", PrintedResult("-1+2*(x^1)", "3", "2+2*(x^1)"), ""},
        CliRun{"FirstLineEndsOptionsSoNegativeSecondLineNeedsNoDoubleDash",
               {"1", "-2"},
               "",
               PrintedResult("1", "-2", "-1"),
               ""},
        CliRun{"DoubleDashAfterALineIsNoLine",
               {"1,1", "--", "-1,1"},
               "",
               PrintedResult("1+1*(x^1)", "-1+1*(x^1)", "+2*(x^1)"),
               ""},
        CliRun{"OptionAfterDoubleDashIsAThirdLine",
               {"--", "1", "2", "--raw"},
               "",
               PrintedResult("1", "2", "3"),
               std::string(kThreeLinesNote) + "\n"}),
    test_support::RowName());

// A refused delimiter is not a failure: the message goes to standard error, the lines are split at
// commas and the status stays 0. With -d x followed by -d ; no message is expected, so only the
// last value is judged. The Cyrillic letter takes two bytes in UTF-8 but must give the message
// once. Two blanks in "4  5 6" separate terms as one does.
INSTANTIATE_TEST_SUITE_P(
    Delimiters, CliPrintsResult,
    ::testing::Values(
        CliRun{"SemicolonSeparate", {"-d", ";", "1;2;3", "4;5;6"}, "", ExampleResult(), ""},
        CliRun{"FullStopAttached", {"--delimiter=.", "1.2.3", "4.5.6"}, "", ExampleResult(), ""},
        CliRun{"BlankSeparateLong", {"--delimiter", " ", "1 2 3", "4 5 6"}, "", ExampleResult(), ""},
        CliRun{"BlankFromStandardInput", {"-d", " "}, "1 2 3\n4  5 6\n", ExampleResult(), ""},
        CliRun{"LastDelimiterCounts", {"-d", "x", "-d", ";", "1;2;3", "4;5;6"}, "", ExampleResult(), ""},
        CliRun{"InvalidFallsBackToComma", {"-d", "x", "1,2,3", "4,5,6"}, "", ExampleResult(), kDelimiterMessageLine},
        CliRun{"CyrillicLetterIsOneInvalidCharacter",
               {"-d", "я", "1,2,3", "4,5,6"},
               "",
               ExampleResult(),
               kDelimiterMessageLine},
        CliRun{"MinusIsInvalid", {"-d", "-", "1,2,3", "4,5,6"}, "", ExampleResult(), kDelimiterMessageLine}),
    test_support::RowName());

// One run that must fail. It has no field for the output, because the test demands an empty one
// for every row.
struct FailedRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string standard_input;
    std::string expected_error;
};

void PrintTo(const FailedRun& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.arguments) << " with input " << ::testing::PrintToString(row.standard_input);
}

class CliGivesNoResult : public ::testing::TestWithParam<FailedRun> {};

// A failure must leave standard output empty, so a caller that redirects it gets no partial
// result; the explanation is expected on standard error alone.
TEST_P(CliGivesNoResult, ExitsOneWithEmptyOutput) {
    const FailedRun& row = GetParam();
    const TProcessResult result = RunCli(row.arguments, row.standard_input);
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.StandardOutput, "");
    EXPECT_EQ(result.StandardError, row.expected_error);
}

constexpr const char* kIncorrectInputLine = "Incorrect input!\n";

// The component's message, then polinom-cli's own line about the line it refused.
std::string IncorrectInputSaying(std::string_view diagnostic) {
    return kIncorrectInputLine + std::string("polinom-cli: ") + std::string(diagnostic) + "\n";
}

// Terms and columns count from 1: in 4,x the x is term 2 at column 3, and in 1,2, the last
// delimiter is at column 4. When x is refused as the delimiter, 1x2 is split at commas and so
// stays a single term, reported after the delimiter message. An empty line still counts as a line,
// unlike empty input, which gives 0 lines. With fewer than two lines only the count is reported,
// without "Incorrect input!".
INSTANTIATE_TEST_SUITE_P(
    Failures, CliGivesNoResult,
    ::testing::Values(
        FailedRun{"SecondLineDoesNotParse",
                  {"1,2,3", "4,x"},
                  "",
                  IncorrectInputSaying("line 2, term 2 at column 3: 'x' is a hexadecimal prefix with no digits")},
        FailedRun{"FirstLineEndsInDelimiter",
                  {"1,2,", "4"},
                  "",
                  IncorrectInputSaying("line 1 ends in the delimiter ',' at column 4: a coefficient must follow it")},
        FailedRun{"EmptyFirstLineOnStandardInput", {}, "\n4\n", IncorrectInputSaying("line 1 is empty")},
        FailedRun{"CarriageReturnInsideLineKept",
                  {},
                  "1\r2\n3\n",
                  IncorrectInputSaying("line 1, term 1 at column 1: '1\\r2' is not an integer")},
        FailedRun{"LinesSplitByTheRefusedDelimiter",
                  {"-d", "x", "1x2", "3"},
                  "",
                  std::string(kDelimiterMessageLine) +
                      IncorrectInputSaying("line 1, term 1 at column 1: '1x2' is not an integer")},
        FailedRun{"OneLine", {"1,2,3"}, "", "polinom-cli: two polynomial lines are needed, 1 given\n"},
        FailedRun{"OneLineOnStandardInput", {}, "1,2,3\n", "polinom-cli: two polynomial lines are needed, 1 given\n"},
        FailedRun{"EmptyStandardInput", {}, "", "polinom-cli: two polynomial lines are needed, 0 given\n"}),
    test_support::RowName());

// The messages carry no line feed, since MessageLines adds one to each. The diagnostic is appended
// as it stands and must bring its own.
struct TracedRun {
    const char* name;
    std::vector<std::string> arguments;
    int expected_status;
    std::vector<std::string> expected_messages;
    std::string expected_diagnostic;
};

void PrintTo(const TracedRun& row, std::ostream* os) { *os << ::testing::PrintToString(row.arguments); }

class CliTrace : public ::testing::TestWithParam<TracedRun> {};

// Compares standard error as one text, so the order of messages, the empty ones and the place of
// the diagnostic after them are all checked. Standard output is not compared here.
TEST_P(CliTrace, WritesEveryMessageOnItsOwnLine) {
    const TracedRun& row = GetParam();
    const TProcessResult result = RunCli(row.arguments);
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, row.expected_status);
    EXPECT_EQ(result.StandardError, MessageLines(row.expected_messages) + row.expected_diagnostic);
}

// The doubled backslashes stand for a printed backslash: a line end inside a message appears as
// the characters \r\n, which keeps the message on one line. A backslash in the text is doubled for
// the same reason, so a\b is printed as a\\b and cannot be mistaken for an escape. Lines beyond
// the second still show in the traced text, though the result ignores them. The note about three
// lines follows the component's last message and precedes the diagnostic. A single line is traced
// too, but gives no "Incorrect input!".
INSTANTIATE_TEST_SUITE_P(
    Messages, CliTrace,
    ::testing::Values(
        // Exactly ten lines: five of the construction, five of the assignment.
        TracedRun{"Example",
                  {"--trace", "1,2,3", "4,5,6"},
                  0,
                  {"Constustor", "Addition", "Input polinoms here\\r\\n", "", "", "SetPolinoms", "Addition",
                   "1,2,3\\r\\n4,5,6\\r\\n", "", ""},
                  ""},
        TracedRun{"DelimiterWrittenBetweenConstructionAndAssignment",
                  {"--trace", "-d", "x", "1", "2"},
                  0,
                  Joined(ConstructionMessages(),
                         {"Delimiter must be: , . ; space ", "SetPolinoms", "Addition", "1\\r\\n2\\r\\n", "", ""}),
                  ""},
        TracedRun{"BackslashEscaped",
                  {"--trace", "1", "2", "a\\b"},
                  0,
                  Joined(ConstructionMessages(), {"SetPolinoms", "Addition", "1\\r\\n2\\r\\na\\\\b\\r\\n", "", ""}),
                  std::string(kThreeLinesNote) + "\n"},
        TracedRun{"FailureAfterTrace",
                  {"--trace", "1,2,3", "4,x"},
                  1,
                  Joined(ConstructionMessages(),
                         {"SetPolinoms", "Addition", "1,2,3\\r\\n4,x\\r\\n", "", "", "Incorrect input!"}),
                  "polinom-cli: line 2, term 2 at column 3: 'x' is a hexadecimal prefix with no digits\n"},
        // After the "--" that ended the options, a second "--" is the second line, not skipped.
        TracedRun{"DoubleDashAfterEndingTheOptionsIsTheSecondLine",
                  {"--trace", "--", "-1327902161", "--", "-167202813,-787077260"},
                  1,
                  Joined(ConstructionMessages(),
                         {"SetPolinoms", "Addition", "-1327902161\\r\\n--\\r\\n-167202813,-787077260\\r\\n", "", "",
                          "Incorrect input!"}),
                  std::string(kThreeLinesNote) +
                      "\npolinom-cli: line 2, term 1 at column 1: '--' is a lone sign with no digits\n"},
        TracedRun{"OneLineStopsAfterTraceThenDiagnostic",
                  {"--trace", "7"},
                  1,
                  Joined(ConstructionMessages(), {"SetPolinoms", "Addition", "7\\r\\n", "", ""}),
                  "polinom-cli: two polynomial lines are needed, 1 given\n"}),
    test_support::RowName());

// With --raw the output differs from the converted one in both encoding and line ends, so the
// expected text is spelled out in bytes here instead of coming from PrintedResult.
TEST(CliRaw, PrintsTheMemoBytesInCodePage1251WithCrLf) {
    const TProcessResult result = RunCli({"--raw", "1,2,3", "4,5,6"});
    SCOPED_TRACE(::testing::PrintToString(result));
    const std::string first_caption = "\xCF\xEE\xEB\xE8\xED\xEE\xEC 1:";
    const std::string second_caption = "\xCF\xEE\xEB\xE8\xED\xEE\xEC 2:";
    // This caption ends in a blank and the text appended below starts with another, so two blanks
    // stand before the sum, as in the converted output.
    const std::string result_caption = "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2: ";
    EXPECT_EQ(result.ExitStatus, 0);
    // Each block ends in two CR LF pairs: one closes its line, the other makes the empty line
    // after it.
    EXPECT_EQ(result.StandardOutput, first_caption + " 1+2*(x^1)+3*(x^2)\r\n\r\n" + second_caption +
                                         " 4+5*(x^1)+6*(x^2)\r\n\r\n" + result_caption + " 5+7*(x^1)+9*(x^2)\r\n\r\n");
    EXPECT_EQ(result.StandardError, "");
}

}  // namespace
}  // namespace polinom::testing
