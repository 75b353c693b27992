// The size of a polynomial's text, known before it is written: a line of millions of terms is
// then given its room at once and written in place, by two threads side by side. Every size here
// is made of term_format's pieces.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <span>

#include "component/DigitCount.h"
#include "component/TermFormat.h"

namespace polinom {

// Sizes of a text, added and multiplied: a size past what std::size_t counts (4 GB in a 32-bit
// program) is a text that memory cannot hold, and raises as memory running out does, never wraps
// round to a small room that the terms would then overrun.
constexpr std::size_t AddSizes(std::size_t a, std::size_t b) {
    if (b > std::numeric_limits<std::size_t>::max() - a) throw std::bad_alloc();
    return a + b;
}

constexpr std::size_t MultiplySizes(std::size_t count, std::size_t each) {
    if (each != 0 && count > std::numeric_limits<std::size_t>::max() / each) throw std::bad_alloc();
    return count * each;
}

// The non-zero coefficients of c[low, high) and their decimal digits, added to terms and digits.
template <typename TCoefficientList>
void CountTermsAndDigits(const TCoefficientList& c, std::size_t low, std::size_t high, std::size_t& terms,
                         std::size_t& digits) {
    for (std::size_t i = low; i < high; ++i) {
        terms += c[i] != 0 ? 1 : 0;
        digits += DecimalDigits(Magnitude(c[i]));  // 0 for a zero
    }
}

// Fast path: digit counting by comparisons alone, which the compiler does for several coefficients
// at once; pinned by TermsSize.IsTheSizeOfTheWrittenTerms at every digit count.
// The same for a line's own 32-bit coefficients. Added up in 32 bits a block at a time: a block's
// digits stay below 2^32.
inline void CountTermsAndDigits(std::span<const std::int32_t> c, std::size_t low, std::size_t high, std::size_t& terms,
                                std::size_t& digits) {
    constexpr std::size_t kBlock = std::size_t{1} << 24;
    for (std::size_t block = low; block < high; block += std::min(kBlock, high - block)) {
        const std::size_t block_end = block + std::min(kBlock, high - block);
        std::uint32_t block_terms = 0;
        std::uint32_t block_digits = 0;
        for (std::size_t i = block; i < block_end; ++i) {
            const auto bits = static_cast<std::uint32_t>(c[i]);
            const std::uint32_t sign = 0U - (bits >> 31);  // all ones for a negative coefficient
            const std::uint32_t magnitude = (bits ^ sign) - sign;
            block_terms += static_cast<std::uint32_t>(magnitude != 0);
            block_digits += DecimalDigits32(magnitude);
        }
        terms += block_terms;
        digits += block_digits;
    }
}

// What TTermWriter writes for the terms of c from index first on. Each stretch of powers with the
// same number of digits is summed in one pass without a branch, since about a tenth of the
// coefficients, anywhere, are zero and about half are negative: a zero has no digits, and every
// other term adds its digits and one frame.
template <typename TCoefficientList>
std::size_t TermsSize(const TCoefficientList& c, std::size_t first = 0) {
    std::size_t size = 0;
    if (first == 0 && !c.empty()) size += term_format::ConstantSize(c[0] < 0, DecimalDigits(Magnitude(c[0])));
    for (std::size_t low = std::max<std::size_t>(first, 1); low < c.size();) {
        const std::size_t power_digits = DecimalDigits(low);
        std::size_t next_power_of_ten = 10;
        while (next_power_of_ten <= low) next_power_of_ten *= 10;
        const std::size_t high = std::min(c.size(), next_power_of_ten);
        std::size_t terms = 0;
        std::size_t coefficient_digits = 0;
        CountTermsAndDigits(c, low, high, terms, coefficient_digits);
        // Each stretch counts at most the line's own digits, which memory holds, and its frames.
        size = AddSizes(size,
                        AddSizes(coefficient_digits, MultiplySizes(terms, term_format::TermFrameSize(power_digits))));
        low = high;
    }
    return size;
}

// The most one term of a polynomial of count coefficients can take: all the digits of Integer
// and a power as wide as the largest index.
template <typename Integer>
std::size_t WidestTerm(std::size_t count) {
    constexpr std::size_t kWidestDigits = std::numeric_limits<Integer>::digits10 + 1;
    return term_format::TermSize(kWidestDigits, DecimalDigits(count));
}

// What writing a polynomial's line adds to a text: the caption, its blank, terms_size bytes of
// terms, and the two line breaks that end the line and add an empty one.
inline std::size_t PolinomLineSize(std::size_t terms_size, std::size_t caption_size) {
    constexpr std::size_t kLineEnds = 4;  // CR LF CR LF
    return AddSizes(caption_size + 1 + kLineEnds, terms_size);
}

}  // namespace polinom
