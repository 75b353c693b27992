#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "polinom/platform/SysUtils.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

using namespace std::string_literals;

struct AcceptedText {
    const char* name;
    std::string text;
    std::int32_t value;
};

void PrintTo(const AcceptedText& row, std::ostream* os) { *os << ::testing::PrintToString(row.text); }

class StrToIntAccepts : public ::testing::TestWithParam<AcceptedText> {};

TEST_P(StrToIntAccepts, ConvertsAndTryAgrees) {
    const AcceptedText& row = GetParam();
    EXPECT_EQ(StrToInt(row.text), row.value);
    std::int32_t value = 12345;
    EXPECT_TRUE(TryStrToInt(row.text, value));
    EXPECT_EQ(value, row.value);
}

constexpr std::int32_t kInt32Minimum = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Contract, StrToIntAccepts,
    ::testing::Values(AcceptedText{"Zero", "0", 0}, AcceptedText{"MinusZero", "-0", 0},
                      AcceptedText{"PlusSign", "+7", 7}, AcceptedText{"MinusSign", "-7", -7},
                      AcceptedText{"LeadingBlanks", "   42", 42}, AcceptedText{"BlanksBeforeSign", "  -42", -42},
                      AcceptedText{"LeadingZerosDecimal", "007", 7}, AcceptedText{"DecimalMaximum", "2147483647", kMax},
                      AcceptedText{"DecimalMaximumWithLeadingZeros", "0000000000002147483647", kMax},
                      AcceptedText{"DecimalMinimumWithMinus", "-2147483648", kInt32Minimum},
                      AcceptedText{"DollarHexadecimal", "$10", 16}, AcceptedText{"LowerXHexadecimal", "x1f", 31},
                      AcceptedText{"UpperXHexadecimal", "X1F", 31}, AcceptedText{"ZeroXHexadecimal", "0x10", 16},
                      AcceptedText{"ZeroUpperXHexadecimal", "0X10", 16},
                      AcceptedText{"MixedCaseHexDigits", "$aBcDeF", 0xABCDEF},
                      AcceptedText{"HexAllOnesWrapsToMinusOne", "$FFFFFFFF", -1},
                      AcceptedText{"HexHighBitWrapsToMinimum", "$80000000", kInt32Minimum},
                      AcceptedText{"HexMaximumPositive", "$7FFFFFFF", kMax}, AcceptedText{"MinusHexOne", "-$1", -1},
                      AcceptedText{"MinusHexAllOnesWrapsToOne", "-$FFFFFFFF", 1},
                      AcceptedText{"MinusHexMinimumStaysMinimum", "-$80000000", kInt32Minimum},
                      AcceptedText{"PlusZeroXHexadecimal", "+0x10", 16},
                      AcceptedText{"HexLeadingZerosDoNotCount", "$000000000FFFFFFFF", -1},
                      AcceptedText{"HexZero", "0x0", 0}, AcceptedText{"EndsAtFirstNul", "12\0abc"s, 12},
                      AcceptedText{"TrailingBlankAfterNulIgnored", "7\0 "s, 7},
                      AcceptedText{"HexEndsAtFirstNul", "$F\0G"s, 15}),
    test_support::RowName());

struct RejectedText {
    const char* name;
    std::string text;
};

void PrintTo(const RejectedText& row, std::ostream* os) { *os << ::testing::PrintToString(row.text); }

class StrToIntRejects : public ::testing::TestWithParam<RejectedText> {};

TEST_P(StrToIntRejects, RaisesConvertErrorAndTryFails) {
    const RejectedText& row = GetParam();
    EXPECT_THROW(StrToInt(row.text), EConvertError);
    std::int32_t value = 0;
    EXPECT_FALSE(TryStrToInt(row.text, value));
}

INSTANTIATE_TEST_SUITE_P(
    Contract, StrToIntRejects,
    ::testing::Values(RejectedText{"Empty", ""}, RejectedText{"BlanksOnly", "   "}, RejectedText{"LonePlus", "+"},
                      RejectedText{"LoneMinus", "-"}, RejectedText{"TwoSigns", "--1"},
                      RejectedText{"PlusThenMinus", "+-1"}, RejectedText{"BlankAfterSign", "- 1"},
                      RejectedText{"TrailingBlank", "1 "}, RejectedText{"LeadingTabNotSkipped", "\t1"},
                      RejectedText{"TrailingTab", "1\t"}, RejectedText{"DecimalPoint", "1.0"},
                      RejectedText{"Exponent", "1e3"}, RejectedText{"ThousandsSeparator", "1,000"},
                      RejectedText{"LettersAfterDigits", "12abc"}, RejectedText{"DecimalJustPastMaximum", "2147483648"},
                      RejectedText{"DecimalJustPastMinimum", "-2147483649"},
                      RejectedText{"DecimalFarPastRange", "99999999999999999999999"},
                      RejectedText{"DollarWithoutDigits", "$"}, RejectedText{"XWithoutDigits", "x"},
                      RejectedText{"ZeroXWithoutDigits", "0x"}, RejectedText{"MinusDollarWithoutDigits", "-$"},
                      RejectedText{"BadHexDigit", "$G"}, RejectedText{"BadHexDigitAfterGood", "0x1g"},
                      RejectedText{"SignAfterHexPrefix", "$-1"}, RejectedText{"BlankAfterHexPrefix", "$ 1"},
                      RejectedText{"HexPastThirtyTwoBits", "$100000000"},
                      RejectedText{"HexFarPastThirtyTwoBits", "$FFFFFFFFFFFFFFFFFFFF"},
                      RejectedText{"TwoHexPrefixes", "0x$1"}, RejectedText{"BinaryPrefix", "0b1"},
                      RejectedText{"NulFirst", "\0001"s}, RejectedText{"BlankThenNul", " \0001"s}),
    test_support::RowName());

TEST(StrToIntError, MessageQuotesTheText) {
    try {
        StrToInt("abc");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid integer value");
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

TEST(StrToIntError, IsAPlatformException) { EXPECT_THROW(StrToInt("2147483648"), Exception); }

TEST(IntToStr, WritesDecimalWithMinusOnlyForNegatives) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(2147483648), "2147483648");
    EXPECT_EQ(IntToStr(-2147483649), "-2147483649");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace polinom
