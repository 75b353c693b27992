// The term-by-term sum of two polynomials, worked out as it is read: the sum of two lines of
// millions of coefficients is written without ever being stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace polinom {

class TCoefficientSum {
public:
    TCoefficientSum(std::span<const std::int32_t> first, std::span<const std::int32_t> second)
        : FFirst(first), FSecond(second) {}

    // As long as the longer polynomial; its high-order zeros are kept.
    std::size_t size() const { return std::max(FFirst.size(), FSecond.size()); }
    bool empty() const { return size() == 0; }

    // Taken wide: two 32-bit coefficients can add up past the 32-bit range.
    std::int64_t operator[](std::size_t i) const { return At(FFirst, i) + At(FSecond, i); }

    // The sum of the first count terms.
    TCoefficientSum first(std::size_t count) const {
        return {FFirst.first(std::min(count, FFirst.size())), FSecond.first(std::min(count, FSecond.size()))};
    }

private:
    static std::int64_t At(std::span<const std::int32_t> c, std::size_t i) { return i < c.size() ? c[i] : 0; }

    std::span<const std::int32_t> FFirst;
    std::span<const std::int32_t> FSecond;
};

}  // namespace polinom
