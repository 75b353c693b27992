// Counting the decimal digits of a number without writing it, for sizing a text before it is
// written.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace polinom {

// Fast path: integer log base 10 from the bit length (S. E. Anderson, Bit Twiddling Hacks); the
// count is that of the digits std::to_string writes.
// Decimal digits of u, and 0 for 0: a first guess from the bit length, then one compare.
inline std::size_t DecimalDigits(std::uint64_t u) {
    static constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
        std::array<std::uint64_t, 20> powers{};
        std::uint64_t power = 1;
        for (std::uint64_t& p : powers) {
            p = power;
            power *= 10;  // wraps only after the last one is stored
        }
        return powers;
    }();
    // log10(2) is about 1233 / 4096: the guess is the digit count or one less.
    const auto guess = static_cast<std::size_t>((std::bit_width(u) * 1233) >> 12);
    return guess + (u >= kPowersOfTen[guess] ? 1 : 0);
}

// Decimal digits of a 32-bit u, and 0 for 0, by comparisons alone: no table is read, so that a
// loop over many numbers is done several at a time.
inline std::uint32_t DecimalDigits32(std::uint32_t u) {
    // Written out, so that the loop around it has no loop inside.
    return static_cast<std::uint32_t>(u >= 1) + static_cast<std::uint32_t>(u >= 10) +
           static_cast<std::uint32_t>(u >= 100) + static_cast<std::uint32_t>(u >= 1'000) +
           static_cast<std::uint32_t>(u >= 10'000) + static_cast<std::uint32_t>(u >= 100'000) +
           static_cast<std::uint32_t>(u >= 1'000'000) + static_cast<std::uint32_t>(u >= 10'000'000) +
           static_cast<std::uint32_t>(u >= 100'000'000) + static_cast<std::uint32_t>(u >= 1'000'000'000);
}

// Fast path: branch-free absolute value (S. E. Anderson, Bit Twiddling Hacks), pinned as above.
// |value|, without a branch on the sign.
template <typename Integer>
std::uint64_t Magnitude(Integer value) {
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    const std::uint64_t sign = 0 - (bits >> 63);  // all ones for a negative value
    return (bits ^ sign) - sign;
}

}  // namespace polinom
