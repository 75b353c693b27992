// The room of a line, sized before the line is written, against what the term writer writes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "component/Coefficients.h"
#include "component/LineWriter.h"
#include "component/PolinomTextSize.h"
#include "component/TermWriter.h"
#include "tests/support/ReferenceText.h"

namespace polinom {
namespace {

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
// A line's size past what std::size_t counts (4 GB in a 32-bit program) is out of memory, not a
// size wrapped round to a small room that the terms would overrun: where the sizes of a line's
// stretches and halves, a line and the three lines are added.
TEST(TextSizes, PastWhatASizeCountsAreOutOfMemory) {
    constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(AddSizes(kMost - 1, 1), kMost);
    EXPECT_THROW(AddSizes(kMost, 1), std::bad_alloc);
    EXPECT_EQ(MultiplySizes(kMost / 3, 3), kMost / 3 * 3);
    EXPECT_THROW(MultiplySizes(kMost / 3 + 1, 3), std::bad_alloc);
    EXPECT_EQ(MultiplySizes(kMost, 0), 0U);
    EXPECT_EQ(PolinomLineSize(kMost - 15, 10), kMost);
    EXPECT_THROW(PolinomLineSize(kMost - 14, 10), std::bad_alloc);
    EXPECT_EQ((TTermsLayout{true, 2, kMost / 2, kMost / 2 + 1, {}}.Size()), kMost);
    EXPECT_THROW((TTermsLayout{true, 2, kMost / 2 + 1, kMost / 2 + 1, {}}.Size()), std::bad_alloc);
}

TEST(WidestTerm, IsTheWidestWrittenTerm) {
    const std::vector<std::int64_t> wide(1'001, std::numeric_limits<std::int64_t>::min());
    const std::vector<std::int32_t> narrow(1'001, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(WidestTerm<std::int64_t>(wide.size()), WrittenTerms(wide, wide.size() - 1).size());
    EXPECT_EQ(WidestTerm<std::int32_t>(narrow.size()), WrittenTerms(narrow, narrow.size() - 1).size());
}

}  // namespace
}  // namespace polinom
