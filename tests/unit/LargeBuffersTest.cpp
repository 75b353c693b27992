// The large buffers, the memo's room and a long line's coefficients, in either kind of page: this
// file is built into the unit tests, where the library advises huge pages, and into a program
// that links the advice replaced (POLINOM_SMALL_PAGES_ONLY), where every buffer gets small pages.
// Either way the text and the coefficients are what they always are, with the buffers on either
// side of the least size advised; only the advice that the mappings show differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RecordingPresenter.h"
#include "component/ParseCoefficients.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/StringList.h"
#include "system/HugePages.h"
#include "tests/support/HugePageAdvice.h"
#include "tests/support/ReferenceText.h"
#include "tests/support/SameText.h"

namespace polinom {
namespace {

// Each build's cases under a name of its own, so that both programs' cases can be told apart.
#if defined(POLINOM_SMALL_PAGES_ONLY)
constexpr bool kHugePagesAdvised = false;
#define LARGE_BUFFERS SmallPageBuffers
#else
constexpr bool kHugePagesAdvised = true;
#define LARGE_BUFFERS LargeBuffers
#endif

// Coefficients of every size and sign, a tenth of them zero, the same on every run.
std::vector<std::int32_t> MixedCoefficients(std::size_t count, std::int32_t seed) {
    std::vector<std::int32_t> c(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::int64_t>(i % 1'000'003);
        c[i] = k % 10 == 0 ? 0 : static_cast<std::int32_t>((k * 7919 + seed) % 1'999'999 - 999'999);
    }
    return c;
}

AnsiString LineOf(const std::vector<std::int32_t>& c) {
    AnsiString line;
    for (const std::int32_t value : c) {
        if (!line.empty()) line += ',';
        line += std::to_string(value);
    }
    return line;
}

// The fewest terms per line whose memo text takes at least size bytes.
std::size_t TermsForMemoText(std::size_t size) {
    // Nine terms in ten take eight bytes or more ("+1*(x^1)") in each of the three lines: more
    // than 20 bytes a term in all.
    std::size_t low = 1;
    std::size_t high = size / 20;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t text_size =
            test_support::ReferenceMemoText(MixedCoefficients(middle, 1), MixedCoefficients(middle, 2)).size();
        if (text_size >= size) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// Whether the whole huge pages of a buffer are advised as this build advises them: all of them,
// or, with the advice replaced, none.
::testing::AssertionResult AdvisedAsBuilt(const void* begin, std::size_t size) {
    if (kHugePagesAdvised) return test_support::EveryHugePageAdvised(begin, size);
    const std::vector<bool> advice = test_support::HugePageAdvice(begin, size);
    if (advice.empty()) return ::testing::AssertionFailure() << "the buffer of " << size << " bytes holds no huge page";
    if (std::find(advice.begin(), advice.end(), true) != advice.end())
        return ::testing::AssertionFailure() << "a huge page advised, with the advice replaced";
    return ::testing::AssertionSuccess();
}

// Where the advice cannot be read back, or is not given by the system, only the text is checked.
// With the advice replaced nothing is advised, which can be seen wherever advice can be read back.
std::string WhyAdviceUnseen() {
    return kHugePagesAdvised ? test_support::WhyNoHugePages() : test_support::WhyAdviceUnreadable();
}

TEST(LARGE_BUFFERS, MemoTextIsTheReferenceAroundTheLeastAdvisedRoom) {
    TRecordingPresenter presenter;
    const TScopedMessagePresenter scope(presenter);
    const std::size_t memo_terms = TermsForMemoText(kLeastHugePageBuffer);
    for (const std::size_t terms : {memo_terms - 1, memo_terms, 3 * memo_terms}) {
        SCOPED_TRACE(terms);
        const std::vector<std::int32_t> first = MixedCoefficients(terms, 1);
        const std::vector<std::int32_t> second = MixedCoefficients(terms + 1, 2);
        TStringList lines;
        lines.Add(LineOf(first));
        lines.Add(LineOf(second));
        TPolinom polinom(nullptr);
        polinom.SetPolinoms(&lines);
        EXPECT_SAME_TEXT(polinom.Text(), test_support::ReferenceMemoText(first, second));
    }
}

TEST(LARGE_BUFFERS, CoefficientsAreTheLinesAroundTheLeastAdvisedBuffer) {
    const std::size_t least_terms = kLeastHugePageBuffer / sizeof(std::int32_t);
    for (const std::size_t count : {least_terms - 1, least_terms, least_terms + 1}) {
        SCOPED_TRACE(count);
        const std::vector<std::int32_t> expected = MixedCoefficients(count, 3);
        EXPECT_EQ(ParseCoefficients(LineOf(expected), ','), TCoefficients(expected.begin(), expected.end()));
    }
}

// The memo's room for a long result is advised as it is reserved, before a byte of it is written.
TEST(LARGE_BUFFERS, LongResultsRoomIsAdvisedAsBuilt) {
    if (const std::string reason = WhyAdviceUnseen(); !reason.empty()) GTEST_SKIP() << reason;
    TRecordingPresenter presenter;
    const TScopedMessagePresenter scope(presenter);
    TStringList lines;
    lines.Add(LineOf(MixedCoefficients(100'000, 1)));
    lines.Add(LineOf(MixedCoefficients(100'000, 2)));
    TPolinom polinom(nullptr);
    polinom.SetPolinoms(&lines);
    EXPECT_TRUE(AdvisedAsBuilt(polinom.Text().data(), polinom.Text().size()));
}

// The coefficients of a long line are stored in a buffer advised before the first is stored.
TEST(LARGE_BUFFERS, LongLinesCoefficientsAreAdvisedAsBuilt) {
    if (const std::string reason = WhyAdviceUnseen(); !reason.empty()) GTEST_SKIP() << reason;
    const AnsiString line = LineOf(MixedCoefficients(2 * kLeastHugePageBuffer / sizeof(std::int32_t), 4));
    const auto [first, second] = ParseCoefficientPair(line, line, ',');
    EXPECT_TRUE(AdvisedAsBuilt(first.data(), first.size() * sizeof(std::int32_t)));
    EXPECT_TRUE(AdvisedAsBuilt(second.data(), second.size() * sizeof(std::int32_t)));
}

}  // namespace
}  // namespace polinom
