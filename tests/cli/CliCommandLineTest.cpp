// polinom-cli's command line: usage errors, --help and --version.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CliRun.h"

namespace polinom::testing {
namespace {

constexpr std::string_view kSynopsis =
    "Usage: polinom-cli [-d C | --delimiter C | --delimiter=C] [--trace] [--raw] [--] [LINE ...]\n";

TEST(CliHelp, PrintsUsageOnStandardOutputWithoutRunningTheComponent) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {"--trace", "-d", ";", "--help", "1", "2"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const TProcessResult result = RunCli(arguments);
        SCOPED_TRACE(::testing::PrintToString(result));
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_TRUE(result.StandardOutput.starts_with(kSynopsis));
        EXPECT_EQ(result.StandardError, "");
    }
}

TEST(CliVersion, PrintsNameAndProjectVersion) {
    const TProcessResult result = RunCli({"--version"});
    SCOPED_TRACE(::testing::PrintToString(result));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.StandardOutput, "polinom-cli " POLINOM_VERSION "\n");
    EXPECT_EQ(result.StandardError, "");
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

struct UsageErrorRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected_diagnostic;
};

void PrintTo(const UsageErrorRun& row, std::ostream* os) { *os << ::testing::PrintToString(row.arguments); }

class CliUsageError : public ::testing::TestWithParam<UsageErrorRun> {
protected:
    static void SetUpTestSuite() { Usage = RunCli({"--help"}).StandardOutput; }
    static std::string Usage;
};

std::string CliUsageError::Usage;

TEST_P(CliUsageError, ExitsTwoWithDiagnosticAndUsageOnStandardError) {
    const UsageErrorRun& row = GetParam();
#if defined(_WIN32)
    if (std::string_view(row.name) == "TwoMalformedBytes") {
        GTEST_SKIP() << "a Windows command line is UTF-16 text: it cannot carry bytes that are not UTF-8";
    }
#endif
    const TProcessResult result = RunCli(row.arguments, "1\n2\n");
    SCOPED_TRACE(::testing::PrintToString(result));
    ASSERT_TRUE(Usage.starts_with(kSynopsis));
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.StandardOutput, "");
    // Nothing of the component before the diagnostic: it is not even built.
    EXPECT_EQ(result.StandardError, row.expected_diagnostic + "\n" + Usage);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliUsageError,
    ::testing::Values(
        UsageErrorRun{"UnknownLongOption", {"--bogus", "1", "2"}, "polinom-cli: unknown option '--bogus'"},
        UsageErrorRun{"UnknownShortOption", {"-x", "1", "2"}, "polinom-cli: unknown option '-x'"},
        UsageErrorRun{"UnknownOptionBeforeHelp", {"--bogus", "--help"}, "polinom-cli: unknown option '--bogus'"},
        UsageErrorRun{"NegativeFirstLineWithoutDoubleDash",
                      {"-1,2", "3"},
                      "polinom-cli: unknown option '-1,2'; a first line that begins with '-' needs '--' before it"},
        UsageErrorRun{
            "FlagAfterTheLines", {"1,2", "3,4", "--raw"}, "polinom-cli: '--raw' after the lines: options come first"},
        UsageErrorRun{
            "DelimiterAfterTheLines", {"1;2", "-d", ";", "3"}, "polinom-cli: '-d' after the lines: options come first"},
        UsageErrorRun{"AttachedDelimiterAfterTheLines",
                      {"1", "2", "--delimiter=;"},
                      "polinom-cli: '--delimiter=;' after the lines: options come first"},
        UsageErrorRun{
            "HelpAfterTheLines", {"1", "--help"}, "polinom-cli: '--help' after the lines: options come first"},
        UsageErrorRun{"ShortDelimiterAttached", {"-d;", "1", "2"}, "polinom-cli: unknown option '-d;'"},
        UsageErrorRun{"FlagWithValue", {"--trace=yes", "1", "2"}, "polinom-cli: option '--trace' takes no value"},
        UsageErrorRun{"LongUnknownOptionOnlyBegins",
                      {"--" + std::string(5000, 'x'), "1", "2"},
                      "polinom-cli: unknown option '--" + std::string(55, 'x') + "...'"},
        UsageErrorRun{"LongUnknownOptionCutBetweenCharacters",
                      {"--" + Repeated("я", 100)},
                      "polinom-cli: unknown option '--" + Repeated("я", 27) + "...'"},
        UsageErrorRun{"SixtyCharactersShownWhole",
                      {"--" + std::string(58, 'x')},
                      "polinom-cli: unknown option '--" + std::string(58, 'x') + "'"}),
    test_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    DelimiterArgument, CliUsageError,
    ::testing::Values(
        UsageErrorRun{"ShortMissing", {"-d"}, "polinom-cli: option '-d' needs a character"},
        UsageErrorRun{"LongMissingAfterOtherOption",
                      {"--trace", "--delimiter"},
                      "polinom-cli: option '--delimiter' needs a character"},
        UsageErrorRun{
            "ShortEmpty", {"-d", "", "1", "2"}, "polinom-cli: option '-d' takes exactly one character, not ''"},
        UsageErrorRun{"ShortTwoCharacters",
                      {"-d", ",;", "1", "2"},
                      "polinom-cli: option '-d' takes exactly one character, not ',;'"},
        UsageErrorRun{"LongValueOnlyBegins",
                      {"-d", std::string(1000, ';'), "1", "2"},
                      "polinom-cli: option '-d' takes exactly one character, not '" + std::string(57, ';') + "...'"},
        UsageErrorRun{"LongAttachedEmpty",
                      {"--delimiter=", "1", "2"},
                      "polinom-cli: option '--delimiter' takes exactly one character, not ''"},
        UsageErrorRun{"LongAttachedTwoCharacters",
                      {"--delimiter=ab", "1", "2"},
                      "polinom-cli: option '--delimiter' takes exactly one character, not 'ab'"},
        UsageErrorRun{"TwoCyrillicLetters",
                      {"-d", "яя", "1", "2"},
                      "polinom-cli: option '-d' takes exactly one character, not 'яя'"},
        // Each malformed byte becomes its own "?", so two of them are two characters.
        UsageErrorRun{"TwoMalformedBytes",
                      {"-d", "\xFF\xFE", "1", "2"},
                      "polinom-cli: option '-d' takes exactly one character, not '\xFF\xFE'"}),
    test_support::RowName());

}  // namespace
}  // namespace polinom::testing
