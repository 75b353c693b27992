// The exact size of a polynomial's text, known before it is written: a line of millions of terms
// is then given its room at once and written in place, by two threads side by side.
#pragma once

#include <algorithm>
#include <cstddef>

#include "component/TermFormat.h"

namespace polinom {

// What TTermWriter writes for the terms of c from index first on: the constant, then for every
// non-zero c[i] a sign, its digits and "*(x^i)". Each stretch of powers with the same number of
// digits is summed in one pass without a branch, since about a tenth of the coefficients,
// anywhere, are zero and about half are negative.
template <typename TCoefficientList>
std::size_t TermsSize(const TCoefficientList& c, std::size_t first = 0) {
    using polinom_text_detail::DecimalDigits;
    using polinom_text_detail::Magnitude;
    std::size_t size = 0;
    if (first == 0 && !c.empty()) size += (c[0] < 0 ? 1 : 0) + DecimalDigits(Magnitude(c[0]));
    for (std::size_t low = std::max<std::size_t>(first, 1); low < c.size();) {
        const std::size_t power_digits = DecimalDigits(low);
        std::size_t next_power_of_ten = 10;
        while (next_power_of_ten <= low) next_power_of_ten *= 10;
        const std::size_t high = std::min(c.size(), next_power_of_ten);
        std::size_t terms = 0;
        std::size_t coefficient_digits = 0;
        for (std::size_t i = low; i < high; ++i) {
            terms += c[i] != 0 ? 1 : 0;
            coefficient_digits += DecimalDigits(Magnitude(c[i]));  // 0 for a zero
        }
        // The sign, "*(x^", the power and ")" around the digits.
        size += coefficient_digits + terms * (1 + polinom_text_detail::kPowerOpening.size() + power_digits + 1);
        low = high;
    }
    return size;
}

}  // namespace polinom
