#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EachTwoHalvesWay.h"
#include "component/ParseCoefficients.h"
#include "polinom/platform/SysUtils.h"
#include "tests/support/RowName.h"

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
    test_support::RowName());

INSTANTIATE_TEST_SUITE_P(OtherDelimiters, ParseCoefficientsAccepts,
                         ::testing::Values(ParsedLine{"BlankSeparated", "1 2 3", ' ', {1, 2, 3}},
                                           ParsedLine{"TwoBlanksCountAsOneSeparator", "1  2", ' ', {1, 2}},
                                           ParsedLine{"LeadingBlankDelimiterSkipped", " 7", ' ', {7}},
                                           ParsedLine{"SemicolonSeparated", "1;2", ';', {1, 2}},
                                           ParsedLine{"SemicolonWithBlanksBeforeDigits", "1; 2", ';', {1, 2}},
                                           ParsedLine{"FullStopSeparated", "1.5", '.', {1, 5}},
                                           ParsedLine{"FullStopWithMinuses", "-1.-2", '.', {-1, -2}}),
                         test_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    WorkedOutByHand, ParseCoefficientsAccepts,
    ::testing::Values(ParsedLine{"MinusBetweenDigitsJoinsThemIntoOneNegative", "1-2,3", ',', {-12, 3}},
                      ParsedLine{"MinusAfterHexPrefixDroppedAndNegates", "0x-1", ',', {-1}},
                      ParsedLine{"MixedHexadecimalFormsAndSigns", "$7FFFFFFF,-x10,+0X0a", ',', {2147483647, -16, 10}},
                      ParsedLine{"DoubleMinusHexMinimumStaysMinimum", "--$80000000", ',', {kMin}},
                      ParsedLine{"MinusOnHexHighBitWraps", "-$80000001", ',', {2147483647}},
                      ParsedLine{"NulBytesBetweenTokensSkipped", "1\0,\0\0+2"s, ',', {1, 2}},
                      ParsedLine{"NulInsideTokenEndsItsNumber", "12\0x,3"s, ',', {12, 3}}),
    test_support::RowName());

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
                         test_support::RowName());

INSTANTIATE_TEST_SUITE_P(OtherDelimiters, ParseCoefficientsRejects,
                         ::testing::Values(RejectedLine{"BlankAtEndMakesEmptyToken", "1 2 ", ' '},
                                           RejectedLine{"CommaIsNotABlankSeparator", "1,2", ' '},
                                           RejectedLine{"CommaIsNotASemicolonSeparator", "1,2", ';'},
                                           RejectedLine{"CommaIsNotAFullStopSeparator", "1,5", '.'},
                                           RejectedLine{"FullStopAtEnd", "1.2.", '.'}),
                         test_support::RowName());

INSTANTIATE_TEST_SUITE_P(WorkedOutByHand, ParseCoefficientsRejects,
                         ::testing::Values(RejectedLine{"MinusAtStartSwallowsDelimiter", "-,5", ','},
                                           RejectedLine{"SecondMinusAtEndTakenLiterally", "5--", ','},
                                           RejectedLine{"TabBeforeDigitsNotSkipped", "1,\t2", ','},
                                           RejectedLine{"SecondTokenPastRange", "1,2147483648", ','},
                                           RejectedLine{"HexPastThirtyTwoBits", "$100000000", ','},
                                           RejectedLine{"OnlyNulBytes", "\0\0"s, ','},
                                           RejectedLine{"DelimitersAndNulsOnly", ",\0,"s, ','}),
                         test_support::RowName());

// Within a long line, short digit runs are read eight bytes at a time. Every byte after one to
// nine digits, with or without a minus in front, in a line long enough for that reading, must give
// what StrToInt gives for the token: its value (negated for the minus), or the same failure.
TEST(ParseCoefficients, AnyByteAfterDigitsReadsAsStrToIntReadsTheToken) {
    for (std::size_t digits = 1; digits <= 9; ++digits) {
        for (int byte = 0; byte < 256; ++byte) {
            const char next = static_cast<char>(byte);
            if (next == '-' || next == ',') continue;  // the minus rule and the delimiter have rows of their own
            const std::string token = std::string("987654321").substr(0, digits) + next;
            std::int32_t expected = 0;
            const bool converts = TryStrToInt(token, expected);
            for (const bool negative : {false, true}) {
                const std::string line = (negative ? "-" : "") + token + ",12345678";
                SCOPED_TRACE(::testing::PrintToString(line));
                if (!converts) {
                    EXPECT_THROW(ParseCoefficients(line, ','), EConvertError);
                    continue;
                }
                const auto value =
                    static_cast<std::int32_t>(negative ? 0U - static_cast<std::uint32_t>(expected) : expected);
                EXPECT_EQ(ParseCoefficients(line, ','), (TCoefficients{value, 12345678}));
            }
        }
    }
}

// The fast reading takes the common tokens straight from the line, several bytes at a time, and
// leaves every other token to the exact reading. An awkward token, first, inside or last in a line
// long enough for the word-at-a-time reading, at every place in a block of common tokens, or
// alone, must read as the exact reading reads it:
// the same coefficients, or the same error. A digit as the delimiter turns the fast reading off.
struct AwkwardToken {
    const char* name;
    std::string token;
};

void PrintTo(const AwkwardToken& row, std::ostream* os) { *os << ::testing::PrintToString(row.token); }

class FastAndExactReadingsAgree : public ::testing::TestWithParam<AwkwardToken> {
protected:
    // The coefficients, or the error's message.
    static std::pair<TCoefficients, std::string> Outcome(TCoefficients (*parse)(std::string_view, char),
                                                         const std::string& line, char delimiter) {
        try {
            return {parse(line, delimiter), ""};
        } catch (const EConvertError& error) {
            return {{}, error.what()};
        }
    }
};

TEST_P(FastAndExactReadingsAgree, WhereverTheTokenStands) {
    const std::string& token = GetParam().token;
    for (const char d : {',', ' ', ';', '.', '7'}) {
        const std::string delimiter(1, d);
        std::vector<std::string> lines = {
            token,
            token + d + "1234567",
            token + "12345678" + d + "1",
            "7654321" + delimiter + token + d + "12345678" + d + "-1234567",
            "-7654321" + delimiter + "7654321" + d + token,
        };
        // Common tokens before it, of every length up to more than a block of them, and after it.
        std::string after;
        while (after.size() < 80) after += delimiter + "-1234567";
        for (std::size_t offset = 0; offset < 80; ++offset) {
            std::string before = offset % 2 == 1 ? "77" + delimiter : "";
            while (before.size() < offset) before += "7" + delimiter;
            lines.push_back(before + token + after);
        }
        for (const std::string& line : lines) {
            SCOPED_TRACE(::testing::PrintToString(line) + " split at " + ::testing::PrintToString(d));
            EXPECT_EQ(Outcome(ParseCoefficients, line, d), Outcome(ParseCoefficientsExactly, line, d));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, FastAndExactReadingsAgree,
    ::testing::Values(
        AwkwardToken{"Zero", "0"}, AwkwardToken{"MinusZero", "-0"}, AwkwardToken{"OneDigit", "7"},
        AwkwardToken{"SevenDigits", "-1234567"}, AwkwardToken{"EightDigits", "99999999"},
        AwkwardToken{"NineDigits", "-999999999"}, AwkwardToken{"TenDigits", "1000000000"},
        AwkwardToken{"LargestPositive", "2147483647"}, AwkwardToken{"OnePastLargest", "2147483648"},
        AwkwardToken{"MostNegativeWithOneMinus", "-2147483648"},
        AwkwardToken{"MostNegativeWithTwoMinuses", "--2147483648"}, AwkwardToken{"OnePastMostNegative", "--2147483649"},
        AwkwardToken{"OneBelowLargest", "-2147483646"}, AwkwardToken{"AllThirtyTwoBits", "4294967295"},
        AwkwardToken{"LeadingZeros", "-00000000002147483647"}, AwkwardToken{"DollarHexadecimal", "$7FFFFFFF"},
        AwkwardToken{"DollarHexadecimalHighBit", "-$80000000"},
        AwkwardToken{"DollarHexadecimalPastRange", "$100000000"}, AwkwardToken{"ZeroXHexadecimal", "0x1f"},
        AwkwardToken{"ZeroCapitalXHexadecimal", "0X1F"}, AwkwardToken{"XHexadecimal", "-x10"},
        AwkwardToken{"HexPrefixAlone", "$"}, AwkwardToken{"ZeroXAlone", "0x"}, AwkwardToken{"PlusSign", "+5"},
        AwkwardToken{"BlanksBefore", "  -5"}, AwkwardToken{"BlankAfter", "5 "}, AwkwardToken{"TabBefore", "\t5"},
        AwkwardToken{"MinusInside", "12-34"}, AwkwardToken{"MinusAtEnd", "5-"}, AwkwardToken{"TwoMinusesAtEnd", "5--"},
        AwkwardToken{"ThreeMinuses", "---5"}, AwkwardToken{"PlusAfterMinus", "-+5"}, AwkwardToken{"LoneMinus", "-"},
        AwkwardToken{"NulBefore",
                     "\0"
                     "5"s},
        AwkwardToken{"NulAfter", "5\0"s}, AwkwardToken{"NulInside", "12\0x"s},
        AwkwardToken{"NulAfterSevenDigits", "1234567\0"s}, AwkwardToken{"UpperHalfByte", "5\xAC"},
        AwkwardToken{"Exponent", "1e5"}, AwkwardToken{"Fraction", "1.5"}, AwkwardToken{"CommaInside", "1,5"},
        AwkwardToken{"Empty", ""}),
    test_support::RowName());

// The coefficients' room is taken once, for one more than the delimiters counted: a line of
// tokens without empty ones fills it exactly, at every length and wherever the line starts in
// memory; a miscount would either grow the room or leave it larger.
TEST(ParseCoefficients, DelimiterCountGivesExactRoom) {
    std::string line;
    for (int i = 0; line.size() < 5000; ++i) line += std::to_string(i % 3 == 0 ? -i : i) + ",";
    for (std::size_t start = 0; start < 8; ++start) {
        // Up to a word, a sum of 255 words and one more, two sums and more.
        for (const std::size_t length :
             {std::size_t{9}, std::size_t{2039}, std::size_t{2041}, std::size_t{4087}, line.size() - 8}) {
            std::string_view part = std::string_view(line).substr(start, length);
            while (part.front() == ',' || part.front() == '-') part.remove_prefix(1);
            while (part.back() == ',' || part.back() == '-') part.remove_suffix(1);
            SCOPED_TRACE(::testing::Message() << "start " << start << ", length " << length);
            const TCoefficients parsed = ParseCoefficients(part, ',');
            EXPECT_EQ(parsed.capacity(), parsed.size());
        }
    }
}

// Two long lines are parsed at once, or one after the other when no second thread can be had;
// either failing is reported, the first line's error first.
class ParseCoefficientPairTest : public ::testing::Test {
protected:
    // Long enough to be parsed on two threads.
    static std::string LongLine(std::int32_t step, std::size_t count = 100'000) {
        std::string line;
        for (std::size_t i = 0; i < count; ++i) line += std::to_string(static_cast<std::int32_t>(i) * step) + ",";
        line += "-7";
        return line;
    }
    static TCoefficients Expected(std::int32_t step, std::size_t count = 100'000) {
        TCoefficients c;
        for (std::size_t i = 0; i < count; ++i) c.push_back(static_cast<std::int32_t>(i) * step);
        c.push_back(-7);
        return c;
    }
    static std::string ErrorOf(const std::string& first, const std::string& second, const TTwoHalves& halves) {
        try {
            static_cast<void>(ParseCoefficientPair(first, second, ',', halves));
        } catch (const EConvertError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(ParseCoefficientPairTest, LongLinesParseAsEachAlone) {
    EachTwoHalvesWay([](const TTwoHalves& halves) {
        const auto [first, second] = ParseCoefficientPair(LongLine(3), LongLine(-5, 120'000), ',', halves);
        EXPECT_EQ(first, Expected(3));
        EXPECT_EQ(second, Expected(-5, 120'000));
    });
}

TEST_F(ParseCoefficientPairTest, EitherFailingLineRaisesItsError) {
    const std::string good = LongLine(1);
    const std::string first_bad = LongLine(1) + ",1x";
    const std::string second_bad = LongLine(1) + ",2y";
    EachTwoHalvesWay([&](const TTwoHalves& halves) {
        EXPECT_EQ(ErrorOf(first_bad, good, halves), "'1x' is not a valid integer value");
        EXPECT_EQ(ErrorOf(good, second_bad, halves), "'2y' is not a valid integer value");
        EXPECT_EQ(ErrorOf(first_bad, second_bad, halves), "'1x' is not a valid integer value");
        EXPECT_EQ(ErrorOf("1x", "2y", halves), "'1x' is not a valid integer value");
    });
}

}  // namespace
}  // namespace polinom
