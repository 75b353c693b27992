// Which arguments of polinom-cli are lines: options first, the first "--" ending them, and after it
// every argument a line, "--" included.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/Options.h"
#include "tests/support/RowName.h"

namespace polinom::testing {
namespace {

// The arguments as typed, without the program's name, and the lines that must come of them.
struct ArgumentList {
    const char* name;
    std::vector<const char*> arguments;
    std::vector<std::string> lines;
};

// Copies the arguments into strings first, because GoogleTest prints a const char* with its
// address, which would differ from run to run.
std::string Printed(const std::vector<const char*>& arguments) {
    return ::testing::PrintToString(std::vector<std::string>(arguments.begin(), arguments.end()));
}

void PrintTo(const ArgumentList& row, std::ostream* os) { *os << Printed(row.arguments); }

class ArgumentsAsLines : public ::testing::TestWithParam<ArgumentList> {};

// The lines are copied into strings so that they compare by their text. Each row must also leave
// the action at Compute, the one without arguments included.
TEST_P(ArgumentsAsLines, AreTheLinesInOrder) {
    const ArgumentList& row = GetParam();
    const auto parsed = cli::ParseOptions(row.arguments);
    const auto* options = std::get_if<cli::TOptions>(&parsed);
    // The message is evaluated only when the assertion fails; on a successful parse std::get would
    // throw, as the variant then holds the options.
    ASSERT_NE(options, nullptr) << std::get<cli::TUsageError>(parsed).Message;
    EXPECT_EQ(options->Action, cli::TAction::Compute);
    EXPECT_EQ(std::vector<std::string>(options->Lines.begin(), options->Lines.end()), row.lines);
}

// One '--' at most is dropped, the first: of '1 -- -- 2' the lines are '1', '--' and '2'. After a
// first line, an argument such as '-2' is a line even without '--'. The ';' after '-d' is that
// option's value and so is missing from the lines.
INSTANTIATE_TEST_SUITE_P(
    DoubleDash, ArgumentsAsLines,
    ::testing::Values(ArgumentList{"NoneReadsStandardInput", {}, {}},
                      ArgumentList{"AloneReadsStandardInput", {"--"}, {}},
                      ArgumentList{"BeforeTheLinesIsSkipped", {"--", "-1", "2"}, {"-1", "2"}},
                      ArgumentList{
                          "AfterTheOptionsIsSkipped", {"--trace", "-d", ";", "--", "-1;2", "3"}, {"-1;2", "3"}},
                      ArgumentList{"FirstAmongTheLinesIsSkipped", {"1,1", "--", "-1,1"}, {"1,1", "-1,1"}},
                      ArgumentList{"AfterEndingTheOptionsIsALine", {"--", "1", "--", "2"}, {"1", "--", "2"}},
                      ArgumentList{"SecondAmongTheLinesIsALine", {"1", "--", "--", "2"}, {"1", "--", "2"}},
                      ArgumentList{"TwoBeforeTheLinesLeaveOneAsALine", {"--", "--", "1", "2"}, {"--", "1", "2"}},
                      ArgumentList{"LastAfterEndingTheOptionsIsALine", {"--", "1", "2", "--"}, {"1", "2", "--"}},
                      ArgumentList{"OptionAfterItIsALine", {"--", "1", "--raw"}, {"1", "--raw"}},
                      ArgumentList{"OptionAfterTheFirstAmongTheLinesIsALine", {"1", "--", "--trace"}, {"1", "--trace"}},
                      ArgumentList{"NegativeLinesAfterAFirstLine", {"1", "-2", "-3"}, {"1", "-2", "-3"}},
                      ArgumentList{"LoneMinusIsALine", {"-", "2"}, {"-", "2"}}),
    test_support::RowName());

struct RefusedList {
    const char* name;
    std::vector<const char*> arguments;
    std::string message;
};

void PrintTo(const RefusedList& row, std::ostream* os) { *os << Printed(row.arguments); }

class ArgumentsRefused : public ::testing::TestWithParam<RefusedList> {};

// Asserts that there is an error before reading its message: get_if gives null when the arguments
// were accepted.
TEST_P(ArgumentsRefused, WithTheirReason) {
    const RefusedList& row = GetParam();
    const auto parsed = cli::ParseOptions(row.arguments);
    const auto* error = std::get_if<cli::TUsageError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message, row.message);
}

// The counterpart of the rows above: with no '--' before it, an option's spelling after a line is
// refused, not taken as a line. A '--' that comes later does not change that, as the second row
// shows, and the message quotes the argument as typed.
INSTANTIATE_TEST_SUITE_P(OptionsAmongTheLines, ArgumentsRefused,
                         ::testing::Values(RefusedList{"OptionAfterALine",
                                                       {"1", "2", "--raw"},
                                                       "'--raw' after the lines: options come first"},
                                           RefusedList{"OptionBeforeTheFirstDoubleDashAmongTheLines",
                                                       {"1", "--trace", "--", "2"},
                                                       "'--trace' after the lines: options come first"}),
                         test_support::RowName());

}  // namespace
}  // namespace polinom::testing
