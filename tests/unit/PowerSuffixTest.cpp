#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "component/PowerSuffix.h"

namespace polinom {
namespace {

// Counted up from each start, the suffix reads "*(x^i)" for every power i: across the last digit's
// carries, the carries that add a digit, the middle of the text where its first eight bytes end,
// and the longest suffixes, which are counted in the text alone.
TEST(TPowerSuffix, CountsUpAsDecimalText) {
    constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
    for (const std::size_t start :
         {std::size_t{1}, std::size_t{95}, std::size_t{9'990}, std::size_t{99'989},
          static_cast<std::size_t>(std::numeric_limits<std::uint32_t>::max() - 25), kLargest - 30}) {
        TPowerSuffix suffix(start);
        for (std::size_t power = start; power - start <= 30; ++power) {
            std::array<char, TPowerSuffix::kRoom> room{};
            char* const end = suffix.CopyTo(room.data());
            ASSERT_EQ(std::string(room.data(), end), "*(x^" + std::to_string(power) + ")");
            if (power == kLargest) break;
            suffix.Next();
        }
    }
}

// Where the power gains a digit past the sixteen bytes kept as words: the text takes over.
TEST(TPowerSuffix, CountsOnPastSixteenBytes) {
    if constexpr (sizeof(std::size_t) < 8) GTEST_SKIP() << "no power of twelve digits in a 32-bit size";
    const auto start = static_cast<std::size_t>(99'999'999'990ULL);  // "*(x^99999999990)" is 16 bytes
    TPowerSuffix suffix(start);
    for (std::size_t power = start; power < start + 20; ++power, suffix.Next()) {
        std::array<char, TPowerSuffix::kRoom> room{};
        char* const end = suffix.CopyTo(room.data());
        ASSERT_EQ(std::string(room.data(), end), "*(x^" + std::to_string(power) + ")");
    }
}

}  // namespace
}  // namespace polinom
