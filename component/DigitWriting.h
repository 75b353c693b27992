// Writing a coefficient's decimal digits, as std::to_chars writes them, nearly always faster.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "component/DigitCount.h"
#include "component/TermFormat.h"

namespace polinom {

// Fast path: SWAR digit-pair splitting (P. Khuong, "How to print integers really fast", pvk.ca, 2017);
// the digits are those std::to_chars writes.
// The eight decimal digits of v < 10^8 as numbers 0 to 9, the most significant in the lowest
// byte: v is split into two halves of four digits, each half into two pairs, each pair into two
// digits, every split done on all parts at once within one 64-bit word. Multiplying by 10486 and
// shifting by 20 divides by 100 exactly below 10^4; by 103 and 10, by 10 below 100.
inline std::uint64_t EightDigits(std::uint32_t v) {
    const std::uint64_t halves = (v / 10'000) | (std::uint64_t{v % 10'000} << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    return tens + ((pairs - 10 * tens) << 8);
}

// Writes v < 10^8 in decimal into the 8 bytes at out, which must have room for all of them;
// returns the end of its digits.
inline char* WriteBelowHundredMillion(char* out, std::uint32_t v) {
    const std::uint64_t digits = EightDigits(v);
    // Leading zeros are the zero bytes at the low end, but 0 itself keeps one digit.
    const int leading_zeros = digits == 0 ? 7 : std::countr_zero(digits) / 8;
    const std::uint64_t text = (digits + 0x3030303030303030ULL) >> (8 * leading_zeros);
    std::memcpy(out, &text, sizeof text);
    return out + (8 - leading_zeros);
}

// Writes a coefficient in decimal, as std::to_chars does. Coefficients of up to eight digits,
// nearly all of them, go the quicker way above; the eight bytes it stores fit within the room
// of the widest coefficient.
template <typename Integer>
char* WriteCoefficient(char* out, char* limit, Integer value) {
    constexpr Integer kHundredMillion = 100'000'000;
    if constexpr (std::endian::native == std::endian::little) {
        if (value > -kHundredMillion && value < kHundredMillion) {
            if (value < 0) *out++ = term_format::kMinus;
            return WriteBelowHundredMillion(out, static_cast<std::uint32_t>(value < 0 ? -value : value));
        }
    }
    return std::to_chars(out, limit, value).ptr;
}

// Writes a term's sign, "+" or "-", then the digits of its coefficient, without a branch on the
// sign: about half the coefficients, anywhere, are negative.
template <typename Integer>
char* WriteSignedCoefficient(char* out, char* limit, Integer value) {
    *out = value < 0 ? term_format::kMinus : term_format::kPlus;
    const std::uint64_t magnitude = Magnitude(value);
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kHundredMillion = 100'000'000;
        if (magnitude < kHundredMillion)
            return WriteBelowHundredMillion(out + 1, static_cast<std::uint32_t>(magnitude));
    }
    return std::to_chars(out + 1, limit, magnitude).ptr;
}

}  // namespace polinom
