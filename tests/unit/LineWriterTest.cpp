// A polynomial's line as WritePolinomLine appends it: caption, blank and terms, in one go or in
// two halves at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "EachTwoHalvesWay.h"
#include "component/CoefficientSum.h"
#include "component/Coefficients.h"
#include "component/LineWriter.h"
#include "polinom/platform/CodePage1251.h"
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
void AppendPolinomLine(std::string& out, const TCoefficientList& c, std::string_view caption,
                       const TTwoHalves& halves = {}) {
    TStringText text(out);
    WritePolinomLine(c, caption, text, halves);
}

using test_support::TWideCoefficients;

const AnsiString kFirstCaption = Cp1251FromUtf8("Полином 1:");
const AnsiString kResultCaption = Cp1251FromUtf8("Результат: ");

std::string LineOf(const TCoefficients& c, const AnsiString& caption, const TTwoHalves& halves = {}) {
    std::string out;
    AppendPolinomLine(out, std::span<const std::int32_t>(c), caption, halves);
    return out;
}

std::string LineOf(const TWideCoefficients& c, const AnsiString& caption, const TTwoHalves& halves = {}) {
    std::string out;
    AppendPolinomLine(out, std::span<const std::int64_t>(c), caption, halves);
    return out;
}

std::string LineOf(const TCoefficientSum& c, const AnsiString& caption, const TTwoHalves& halves = {}) {
    std::string out;
    AppendPolinomLine(out, c, caption, halves);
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
        EachTwoHalvesWay([&](const TTwoHalves& halves) {
            EXPECT_SAME_TEXT(LineOf(c, kResultCaption, halves), ReferenceResultLine(c));
        });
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
        EachTwoHalvesWay([&](const TTwoHalves& halves) {
            EXPECT_SAME_TEXT(LineOf(TCoefficientSum(first, second), kResultCaption, halves), ReferenceResultLine(sum));
        });
    }
}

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
