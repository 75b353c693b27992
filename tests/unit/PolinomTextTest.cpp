#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EachTwoHalvesWay.h"
#include "component/CoefficientSum.h"
#include "component/Coefficients.h"
#include "component/DigitWriting.h"
#include "component/LineWriter.h"
#include "component/PolinomTextSize.h"
#include "component/TermWriter.h"
#include "platform/CodePage1251.h"
#include "tests/support/ReferenceText.h"
#include "tests/support/RowName.h"
#include "tests/support/SameText.h"

namespace polinom {
namespace {

// A text that takes what WritePolinomLine appends as the memo takes it.
class TStringText {
public:
    explicit TStringText(std::string& text) : FText(text) {}
    void AppendText(std::string_view piece) { FText += piece; }
    template <typename TFill>
    void AppendInPlace(std::size_t size, TFill fill) {
        const std::size_t unchanged = FText.size();
        FText.resize(unchanged + size);
        fill(std::span<char>(FText.data() + unchanged, size));
    }

private:
    std::string& FText;
};

template <typename TCoefficientList>
void AppendPolinomLine(std::string& out, const TCoefficientList& c, std::string_view caption) {
    TStringText text(out);
    WritePolinomLine(c, caption, text);
}

using test_support::TWideCoefficients;

const AnsiString kFirstCaption = Cp1251FromUtf8("Полином 1:");
const AnsiString kResultCaption = Cp1251FromUtf8("Результат: ");

std::string LineOf(const TCoefficients& c, const AnsiString& caption) {
    std::string out;
    AppendPolinomLine(out, std::span<const std::int32_t>(c), caption);
    return out;
}

std::string LineOf(const TWideCoefficients& c, const AnsiString& caption) {
    std::string out;
    AppendPolinomLine(out, std::span<const std::int64_t>(c), caption);
    return out;
}

std::string LineOf(const TCoefficientSum& c, const AnsiString& caption) {
    std::string out;
    AppendPolinomLine(out, c, caption);
    return out;
}

struct RenderedPolinom {
    const char* name;
    TCoefficients coefficients;
    const char* utf8_line;
};

void PrintTo(const RenderedPolinom& row, std::ostream* os) { *os << ::testing::PrintToString(row.coefficients); }

class AppendPolinomLineWrites : public ::testing::TestWithParam<RenderedPolinom> {};

TEST_P(AppendPolinomLineWrites, CaptionBlankAndTerms) {
    const RenderedPolinom& row = GetParam();
    EXPECT_EQ(LineOf(row.coefficients, kFirstCaption), Cp1251FromUtf8(row.utf8_line));
}

INSTANTIATE_TEST_SUITE_P(
    Terms, AppendPolinomLineWrites,
    ::testing::Values(
        RenderedPolinom{"RisingCoefficients", {1, 2, 3}, "Полином 1: 1+2*(x^1)+3*(x^2)"},
        RenderedPolinom{"NegativeConstantOnly", {-7}, "Полином 1: -7"},
        RenderedPolinom{"UnitCoefficientsWrittenOut", {0, -1, 1}, "Полином 1: -1*(x^1)+1*(x^2)"},
        RenderedPolinom{"LeadingPlusKept", {0, 0, 4}, "Полином 1: +4*(x^2)"},
        RenderedPolinom{"ZeroTermLeftOut", {3, 0, -2}, "Полином 1: 3-2*(x^2)"},
        RenderedPolinom{"AllZerosWriteCaptionAndBlankOnly", {0, 0, 0}, "Полином 1: "},
        RenderedPolinom{"ZeroConstantAloneWritesNoTerm", {0}, "Полином 1: "},
        RenderedPolinom{"ThirtyTwoBitLimits", {-2147483647 - 1, 2147483647}, "Полином 1: -2147483648+2147483647*(x^1)"},
        RenderedPolinom{"TwoDigitPower", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5}, "Полином 1: -5*(x^11)"}),
    test_support::RowName());

TEST(AppendPolinomLine, ExtendsWhatIsAlreadyThere) {
    std::string out = "before\r\n";
    AppendPolinomLine(out, std::span<const std::int32_t>(TCoefficients{2, -3}), kFirstCaption);
    const std::string before = "before\r\n";
    EXPECT_EQ(out, before + Cp1251FromUtf8("Полином 1: 2-3*(x^1)"));
}

TEST(AppendPolinomLine, WidestSixtyFourBitTermsAreWrittenWhole) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    TWideCoefficients c;
    std::string expected = kResultCaption + " -9223372036854775808";
    for (int i = 1; i < 40; ++i) {
        const bool negative = i % 2 == 0;
        c.push_back(negative ? kMin : kMax);
        expected += (negative ? "-9223372036854775808" : "+9223372036854775807");
        expected += "*(x^";
        expected += std::to_string(i);
        expected += ')';
    }
    c.insert(c.begin(), kMin);
    EXPECT_EQ(LineOf(c, kResultCaption), expected);
}

// The result line of c as the reference writes it, term by term.
std::string ReferenceResultLine(const TWideCoefficients& c) {
    std::string line = kResultCaption;
    line += ' ';
    line += test_support::ReferenceTerms(c);
    return line;
}

// Long lines are written in two halves at once. Odd and even lengths, and a zero, a limit or a
// power that gains a digit at the seam, must read as the line written term by term.
TEST(AppendPolinomLine, LongLineReadsAsWrittenInOneGo) {
    for (const std::size_t count : {std::size_t{100'000}, std::size_t{100'001}, std::size_t{200'000}}) {
        SCOPED_TRACE(count);
        TWideCoefficients c(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto magnitude = static_cast<std::int64_t>((i * 7919) % 1'000'000);
            c[i] = i % 10 == 3 ? 0 : (i % 2 == 0 ? magnitude : -magnitude);
        }
        c[count / 2] = std::numeric_limits<std::int64_t>::min();
        c[count / 2 - 1] = 0;
        c[0] = -12;
        EachTwoHalvesWay([&] { EXPECT_SAME_TEXT(LineOf(c, kResultCaption), ReferenceResultLine(c)); });
    }
}

// A long sum is written in halves too, each reading its own part of two lines of different
// lengths: the shorter one ends within the first half or the second.
TEST(AppendPolinomLine, LongSumReadsAsAddedTermByTerm) {
    for (const std::size_t shorter : {std::size_t{50'000}, std::size_t{100'000}}) {
        SCOPED_TRACE(shorter);
        TCoefficients first(150'001);
        TCoefficients second(shorter);
        for (std::size_t i = 0; i < first.size(); ++i)
            first[i] = static_cast<std::int32_t>((i * 7919) % 2'000'001) - 1'000'000;
        for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<std::int32_t>(i % 3) - 1;
        first[7] = std::numeric_limits<std::int32_t>::max();
        second[7] = std::numeric_limits<std::int32_t>::max();
        const TWideCoefficients sum = test_support::ReferenceSum(first, second);
        EachTwoHalvesWay([&] {
            EXPECT_SAME_TEXT(LineOf(TCoefficientSum(first, second), kResultCaption), ReferenceResultLine(sum));
        });
    }
}

// The terms from index first on as the writer writes them, a few at a time into a small room,
// so that no size calculation decides where they end.
template <typename Integer>
std::string WrittenTerms(const std::vector<Integer>& c, std::size_t first) {
    TTermWriter<std::span<const Integer>> terms(std::span<const Integer>(c), first);
    std::string text;
    std::array<char, 256> room{};
    while (!terms.Done()) {
        char* const end = terms.Write(room.data(), room.data() + room.size());
        text.append(room.data(), static_cast<std::size_t>(end - room.data()));
    }
    return text;
}

// Coefficients of every number of digits, each at both ends (10^k - 1 and 10^k), of both signs,
// and the limits, cycling so that each meets powers of every number of digits.
template <typename Integer>
std::vector<Integer> EveryDigitCount(std::size_t count) {
    std::vector<Integer> magnitudes = {0, std::numeric_limits<Integer>::max()};
    for (Integer power = 1; power <= std::numeric_limits<Integer>::max() / 10; power *= 10) {
        magnitudes.push_back(power);
        magnitudes.push_back(power * 10 - 1);
    }
    std::vector<Integer> c(count);
    for (std::size_t i = 0; i < count; ++i) c[i] = magnitudes[i % magnitudes.size()] * (i % 2 == 0 ? 1 : -1);
    c[5] = std::numeric_limits<Integer>::min();
    return c;
}

// The room of a line is sized before it is written, and both follow the one term format: the
// size must be that of the text the writer writes, and of the reference's, for every start, at
// every power that gains a digit, and for coefficients of every number of digits.
template <typename Integer>
void ExpectSizedAsWritten(const std::vector<Integer>& c, std::size_t first) {
    SCOPED_TRACE(first);
    const std::size_t size = TermsSize(std::span<const Integer>(c), first);
    EXPECT_EQ(size, WrittenTerms(c, first).size());
    EXPECT_EQ(size, test_support::ReferenceTerms(std::vector<std::int64_t>(c.begin(), c.end()), first).size());
}

TEST(TermsSize, IsTheSizeOfTheWrittenTerms) {
    const std::vector<std::int64_t> wide = EveryDigitCount<std::int64_t>(10'001);
    const std::vector<std::int32_t> narrow = EveryDigitCount<std::int32_t>(1'234);
    for (const std::size_t first : {0, 1, 2, 9, 10, 11, 99, 100, 101, 999, 1'000, 1'233, 1'234}) {
        ExpectSizedAsWritten(wide, first);
        ExpectSizedAsWritten(narrow, first);
    }
    for (const std::size_t first : {9'999, 10'000, 10'001}) ExpectSizedAsWritten(wide, first);
    EXPECT_EQ(TermsSize(std::span<const std::int32_t>()), 0U);
    EXPECT_EQ(TermsSize(std::span<const std::int32_t>(TCoefficients{0, 0, 0})), 0U);
}

// The widest term that the text's room is reserved for is the widest written: the most negative
// coefficient at the largest power, here the first with one digit more.
TEST(WidestTerm, IsTheWidestWrittenTerm) {
    const std::vector<std::int64_t> wide(1'001, std::numeric_limits<std::int64_t>::min());
    const std::vector<std::int32_t> narrow(1'001, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(WidestTerm<std::int64_t>(wide.size()), WrittenTerms(wide, wide.size() - 1).size());
    EXPECT_EQ(WidestTerm<std::int32_t>(narrow.size()), WrittenTerms(narrow, narrow.size() - 1).size());
}

// Coefficients are written digit pairs at a time below 10^8 and by std::to_chars above: both
// ways must write what std::to_chars writes, at every change in the number of digits, at the
// limits, and for a spread of values in between.
template <typename Integer>
void ExpectWrittenAsToChars(Integer value) {
    std::array<char, 64> ours{};
    std::array<char, 64> theirs{};
    const char* our_end = polinom_text_detail::WriteCoefficient(ours.data(), ours.data() + ours.size(), value);
    const char* their_end = std::to_chars(theirs.data(), theirs.data() + theirs.size(), value).ptr;
    EXPECT_EQ(std::string_view(ours.data(), static_cast<std::size_t>(our_end - ours.data())),
              std::string_view(theirs.data(), static_cast<std::size_t>(their_end - theirs.data())))
        << value;
}

TEST(WriteCoefficient, WritesWhatToCharsWrites) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t near : {power - 1, power, power + 1}) {
            ExpectWrittenAsToChars<std::int64_t>(near);
            ExpectWrittenAsToChars<std::int64_t>(-near);
            if (near <= std::numeric_limits<std::int32_t>::max()) {
                ExpectWrittenAsToChars(static_cast<std::int32_t>(near));
                ExpectWrittenAsToChars(static_cast<std::int32_t>(-near));
            }
        }
        if (power > std::numeric_limits<std::int64_t>::max() / 10) break;
    }
    for (const std::int32_t limit :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0}) {
        ExpectWrittenAsToChars(limit);
    }
    ExpectWrittenAsToChars(std::numeric_limits<std::int64_t>::min());
    ExpectWrittenAsToChars(std::numeric_limits<std::int64_t>::max());
    for (std::int32_t value = -10'000; value <= 10'000; ++value) ExpectWrittenAsToChars(value);
    std::uint64_t state = 42;  // a fixed walk through all magnitudes
    for (int i = 0; i < 100'000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto value = static_cast<std::int64_t>(state) >> (state % 56);
        ExpectWrittenAsToChars(value);
        ExpectWrittenAsToChars(static_cast<std::int32_t>(value));
    }
}

struct SummedPair {
    const char* name;
    TCoefficients first;
    TCoefficients second;
    TWideCoefficients expected;
};

void PrintTo(const SummedPair& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.first) << " + " << ::testing::PrintToString(row.second);
}

TWideCoefficients Stored(const TCoefficientSum& sum) {
    TWideCoefficients stored;
    for (std::size_t i = 0; i < sum.size(); ++i) stored.push_back(sum[i]);
    return stored;
}

class CoefficientSumAdds : public ::testing::TestWithParam<SummedPair> {};

// Its first terms too, as a line's halves read them.
TEST_P(CoefficientSumAdds, TermByTermToTheLongerLength) {
    const SummedPair& row = GetParam();
    const TCoefficientSum sum(row.first, row.second);
    EXPECT_EQ(Stored(sum), row.expected);
    for (std::size_t count = 0; count <= row.expected.size(); ++count) {
        EXPECT_EQ(Stored(sum.first(count)), TWideCoefficients(row.expected.begin(), row.expected.begin() + count))
            << count;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sums, CoefficientSumAdds,
    ::testing::Values(SummedPair{"SameLength", {1, 2, 3}, {4, 5, 6}, {5, 7, 9}},
                      SummedPair{"FirstLonger", {1, 2, 3}, {4, 5}, {5, 7, 3}},
                      SummedPair{"SecondLonger", {4}, {1, 2, 3}, {5, 2, 3}},
                      SummedPair{"CancellingKeepsHighOrderZeros", {1, -2}, {-1, 2}, {0, 0}},
                      SummedPair{"PastThirtyTwoBitMaximumIsExact", {2147483647}, {1}, {2147483648}},
                      SummedPair{"PastThirtyTwoBitMinimumIsExact", {-2147483647 - 1}, {-1}, {-2147483649}},
                      SummedPair{"BothLimitsDoubled",
                                 {-2147483647 - 1, 2147483647},
                                 {-2147483647 - 1, 2147483647},
                                 {-4294967296, 4294967294}}),
    test_support::RowName());

struct RenderedSum {
    const char* name;
    TCoefficients first;
    TCoefficients second;
    const char* utf8_line;
};

void PrintTo(const RenderedSum& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.first) << " + " << ::testing::PrintToString(row.second);
}

class SumLineReads : public ::testing::TestWithParam<RenderedSum> {};

TEST_P(SumLineReads, ResultCaptionThenExactSum) {
    const RenderedSum& row = GetParam();
    EXPECT_EQ(LineOf(TCoefficientSum(row.first, row.second), kResultCaption), Cp1251FromUtf8(row.utf8_line));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, SumLineReads,
    ::testing::Values(RenderedSum{"Example", {1, 2, 3}, {4, 5, 6}, "Результат:  5+7*(x^1)+9*(x^2)"},
                      RenderedSum{"CancelledToZeros", {1, -2}, {-1, 2}, "Результат:  "},
                      RenderedSum{"PastThirtyTwoBitMaximum", {2147483647}, {1}, "Результат:  2147483648"},
                      RenderedSum{"PastThirtyTwoBitMinimum", {-2147483647 - 1}, {-1}, "Результат:  -2147483649"}),
    test_support::RowName());

}  // namespace
}  // namespace polinom
