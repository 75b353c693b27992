// The readable form of a polynomial and the exact sum of two.
#pragma once

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "Coefficients.h"

namespace polinom {

// Appends caption, a blank and the terms: the constant as it is (left out when zero), then
// for each non-zero c[i], i >= 1, "+c" or "-c" followed by "*(x^i)". The "+" of a first term
// is kept, so [0, 0, 4] reads "+4*(x^2)", and an all-zero polynomial writes no term at all.
template <typename Integer>
void AppendPolinomLine(std::string& out, std::span<const Integer> c, std::string_view caption) {
    // Longest term: sign, 19 digits, "*(x^", 20 digits, ")".
    constexpr std::size_t kLongestTerm = 1 + 19 + 4 + 20 + 1;
    const std::size_t start = out.size();
    out.resize(start + caption.size() + 1 + c.size() * kLongestTerm);
    char* cursor = out.data() + start;
    char* const limit = out.data() + out.size();
    cursor = std::copy(caption.begin(), caption.end(), cursor);
    *cursor++ = ' ';
    if (!c.empty() && c[0] != 0) cursor = std::to_chars(cursor, limit, c[0]).ptr;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] == 0) continue;
        if (c[i] > 0) *cursor++ = '+';
        cursor = std::to_chars(cursor, limit, c[i]).ptr;
        cursor = std::copy_n("*(x^", 4, cursor);
        cursor = std::to_chars(cursor, limit, i).ptr;
        *cursor++ = ')';
    }
    out.resize(static_cast<std::size_t>(cursor - out.data()));
}

// Term by term; the result is as long as the longer input and keeps its high-order zeros.
TSumCoefficients SumCoefficients(const TCoefficients& first, const TCoefficients& second);

}  // namespace polinom
