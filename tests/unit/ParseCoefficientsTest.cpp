#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ParseCoefficients.h"
#include "RowName.h"
#include "SysUtils.h"

namespace polinom {
namespace {

using namespace std::string_literals;

struct ParsedLine {
    const char* name;
    std::string line;
    char delimiter;
    TCoefficients expected;
};

void PrintTo(const ParsedLine& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.line) << " split at " << ::testing::PrintToString(row.delimiter);
}

class ParseCoefficientsAccepts : public ::testing::TestWithParam<ParsedLine> {};

TEST_P(ParseCoefficientsAccepts, YieldsOneCoefficientPerToken) {
    const ParsedLine& row = GetParam();
    EXPECT_EQ(ParseCoefficients(row.line, row.delimiter), row.expected);
}

constexpr std::int32_t kMin = -2147483647 - 1;

INSTANTIATE_TEST_SUITE_P(
    CommaDelimiter, ParseCoefficientsAccepts,
    ::testing::Values(
        ParsedLine{"ThreeCoefficients", "1,2,3", ',', {1, 2, 3}},
        ParsedLine{"LeadingAndRepeatedDelimitersSkipped", ",,1,,2", ',', {1, 2}},
        ParsedLine{"LeadingMinus", "-5,3", ',', {-5, 3}},
        ParsedLine{"MinusInsideTokenDroppedAndNegatesWholeToken", "5-3", ',', {-53}},
        ParsedLine{"DoubleMinusGivesPositive", "--5", ',', {5}}, ParsedLine{"TrailingMinusNegates", "5-", ',', {-5}},
        ParsedLine{"SingleCoefficient", "7", ',', {7}}, ParsedLine{"AllZerosKept", "0,0,0", ',', {0, 0, 0}},
        ParsedLine{"BlanksBeforeDigitsAccepted", "1, 2, 3", ',', {1, 2, 3}}, ParsedLine{"PlusSign", "+5", ',', {5}},
        ParsedLine{"DollarHexadecimal", "$10", ',', {16}}, ParsedLine{"MinusDollarHexadecimal", "-$10", ',', {-16}},
        ParsedLine{"ZeroXHexadecimal", "0x10", ',', {16}}, ParsedLine{"HexAllOnesIsMinusOne", "$FFFFFFFF", ',', {-1}},
        ParsedLine{"LeadingZeros", "007", ',', {7}}, ParsedLine{"LargestPositive", "2147483647", ',', {2147483647}},
        ParsedLine{"DoubleMinusGivesMostNegative", "--2147483648", ',', {kMin}},
        ParsedLine{"TripleMinusGivesPositive", "---5", ',', {5}}),
    RowName());

INSTANTIATE_TEST_SUITE_P(OtherDelimiters, ParseCoefficientsAccepts,
                         ::testing::Values(ParsedLine{"BlankSeparated", "1 2 3", ' ', {1, 2, 3}},
                                           ParsedLine{"TwoBlanksCountAsOneSeparator", "1  2", ' ', {1, 2}},
                                           ParsedLine{"LeadingBlankDelimiterSkipped", " 7", ' ', {7}},
                                           ParsedLine{"SemicolonSeparated", "1;2", ';', {1, 2}},
                                           ParsedLine{"SemicolonWithBlanksBeforeDigits", "1; 2", ';', {1, 2}},
                                           ParsedLine{"FullStopSeparated", "1.5", '.', {1, 5}},
                                           ParsedLine{"FullStopWithMinuses", "-1.-2", '.', {-1, -2}}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(
    WorkedOutByHand, ParseCoefficientsAccepts,
    ::testing::Values(ParsedLine{"MinusBetweenDigitsJoinsThemIntoOneNegative", "1-2,3", ',', {-12, 3}},
                      ParsedLine{"MinusAfterHexPrefixDroppedAndNegates", "0x-1", ',', {-1}},
                      ParsedLine{"MixedHexadecimalFormsAndSigns", "$7FFFFFFF,-x10,+0X0a", ',', {2147483647, -16, 10}},
                      ParsedLine{"DoubleMinusHexMinimumStaysMinimum", "--$80000000", ',', {kMin}},
                      ParsedLine{"MinusOnHexHighBitWraps", "-$80000001", ',', {2147483647}},
                      ParsedLine{"NulBytesBetweenTokensSkipped", "1\0,\0\0+2"s, ',', {1, 2}},
                      ParsedLine{"NulInsideTokenEndsItsNumber", "12\0x,3"s, ',', {12, 3}}),
    RowName());

struct RejectedLine {
    const char* name;
    std::string line;
    char delimiter;
};

void PrintTo(const RejectedLine& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.line) << " split at " << ::testing::PrintToString(row.delimiter);
}

class ParseCoefficientsRejects : public ::testing::TestWithParam<RejectedLine> {};

TEST_P(ParseCoefficientsRejects, RaisesConvertError) {
    const RejectedLine& row = GetParam();
    EXPECT_THROW(ParseCoefficients(row.line, row.delimiter), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(CommaDelimiter, ParseCoefficientsRejects,
                         ::testing::Values(RejectedLine{"TrailingDelimiter", "1,2,", ','},
                                           RejectedLine{"EmptyLine", "", ','}, RejectedLine{"DelimiterOnly", ",", ','},
                                           RejectedLine{"MinusSwallowsFollowingDelimiter", "5-,3", ','},
                                           RejectedLine{"DecimalPoint", "1.5", ','},
                                           RejectedLine{"HexPrefixWithoutDigits", "1,x", ','},
                                           RejectedLine{"TrailingBlankInToken", "1 ,2", ','},
                                           RejectedLine{"MostNegativeNeedsSecondMinus", "-2147483648", ','},
                                           RejectedLine{"LoneMinus", "-", ','}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(OtherDelimiters, ParseCoefficientsRejects,
                         ::testing::Values(RejectedLine{"BlankAtEndMakesEmptyToken", "1 2 ", ' '},
                                           RejectedLine{"CommaIsNotABlankSeparator", "1,2", ' '},
                                           RejectedLine{"CommaIsNotASemicolonSeparator", "1,2", ';'},
                                           RejectedLine{"CommaIsNotAFullStopSeparator", "1,5", '.'},
                                           RejectedLine{"FullStopAtEnd", "1.2.", '.'}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(WorkedOutByHand, ParseCoefficientsRejects,
                         ::testing::Values(RejectedLine{"MinusAtStartSwallowsDelimiter", "-,5", ','},
                                           RejectedLine{"SecondMinusAtEndTakenLiterally", "5--", ','},
                                           RejectedLine{"TabBeforeDigitsNotSkipped", "1,\t2", ','},
                                           RejectedLine{"SecondTokenPastRange", "1,2147483648", ','},
                                           RejectedLine{"HexPastThirtyTwoBits", "$100000000", ','},
                                           RejectedLine{"OnlyNulBytes", "\0\0"s, ','},
                                           RejectedLine{"DelimitersAndNulsOnly", ",\0,"s, ','}),
                         RowName());

}  // namespace
}  // namespace polinom
