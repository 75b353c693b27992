#include "ExpectedText.h"

#include <cstdint>
#include <vector>

#include "tests/support/ReferenceText.h"

namespace polinom::bench {
namespace {

std::string NumberDigits(const std::vector<std::int64_t>& c) {
    std::string digits = c[0] != 0 ? std::to_string(c[0]) : "";
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] != 0) digits += std::to_string(c[i]) + std::to_string(i);
    }
    return digits;
}

}  // namespace

std::string ExpectedNumberDigits(const TCoefficients& first, const TCoefficients& second) {
    return NumberDigits(test_support::Widened(first)) + NumberDigits(test_support::Widened(second)) +
           NumberDigits(test_support::ReferenceSum(first, second));
}

}  // namespace polinom::bench
