// A coefficient's digits as the fast writer writes them, against std::to_chars.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "component/DigitWriting.h"

namespace polinom {
namespace {

// Coefficients are written digit pairs at a time below 10^8 and by std::to_chars above: both
// ways must write what std::to_chars writes, at every change in the number of digits, at the
// limits, and for a spread of values in between.
template <typename Integer>
void ExpectWrittenAsToChars(Integer value) {
    std::array<char, 64> ours{};
    std::array<char, 64> theirs{};
    const char* our_end = WriteCoefficient(ours.data(), ours.data() + ours.size(), value);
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

}  // namespace
}  // namespace polinom
