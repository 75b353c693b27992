// The readable form of a polynomial, written into a text.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "component/PolinomTextSize.h"
#include "platform/SecondThread.h"
#include "component/TermFormat.h"

namespace polinom {

namespace polinom_text_detail {

// What follows a term's coefficient: "*(x^", the power in decimal, and ")". The power grows by
// one from term to term; counting up in the text itself nearly always changes only its last
// digit, where writing each power afresh with std::to_chars would take it apart digit pair by
// digit pair: on a long line that is a good part of the writing time.
class TPowerSuffix {
public:
    // Room for the longest suffix, rounded up so that copying it is a few wide moves.
    static constexpr std::size_t kRoom = 32;

    explicit TPowerSuffix(std::size_t first) {
        std::copy(kPowerOpening.begin(), kPowerOpening.end(), FText.begin());
        char* const digits = FText.data() + kPowerOpening.size();
        char* const end = std::to_chars(digits, FText.data() + FText.size(), first).ptr;
        *end = ')';
        FLength = static_cast<std::size_t>(end + 1 - FText.data());
    }

    void Next() {
        const std::size_t first_digit = kPowerOpening.size();
        std::size_t at = FLength - 1;  // past the last digit, on the ")"
        while (at > first_digit && FText[at - 1] == '9') FText[--at] = '0';
        if (at > first_digit) {
            ++FText[at - 1];
        } else {  // 9...9 became 0...0: one digit more, 10...0
            FText[first_digit] = '1';
            FText[FLength - 1] = '0';
            FText[FLength++] = ')';
        }
    }

    // Copies all kRoom bytes to out, which must have room for them, and returns the end of the
    // suffix: one copy of a fixed size costs less than one of the suffix's own length.
    char* CopyTo(char* out) const {
        std::memcpy(out, FText.data(), kRoom);
        return out + FLength;
    }

private:
    std::array<char, kRoom> FText{};
    std::size_t FLength = 0;
};

static_assert(kPowerOpening.size() + std::numeric_limits<std::size_t>::digits10 + 1 + 1 < TPowerSuffix::kRoom);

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
            if (value < 0) *out++ = '-';
            return WriteBelowHundredMillion(out, static_cast<std::uint32_t>(value < 0 ? -value : value));
        }
    }
    return std::to_chars(out, limit, value).ptr;
}

// Writes a term's sign, "+" or "-", then the digits of its coefficient, without a branch on the
// sign: about half the coefficients, anywhere, are negative.
template <typename Integer>
char* WriteSignedCoefficient(char* out, char* limit, Integer value) {
    *out = value < 0 ? '-' : '+';
    const std::uint64_t magnitude = Magnitude(value);
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kHundredMillion = 100'000'000;
        if (magnitude < kHundredMillion) return WriteBelowHundredMillion(out + 1, static_cast<std::uint32_t>(magnitude));
    }
    return std::to_chars(out + 1, limit, magnitude).ptr;
}

}  // namespace polinom_text_detail

// The most one term of a polynomial of count coefficients can take: a sign, all the digits of
// Integer, and a power as wide as the largest index.
template <typename Integer>
std::size_t WidestTerm(std::size_t count) {
    constexpr std::size_t kWidestCoefficient = 1 + std::numeric_limits<Integer>::digits10 + 1;
    return 1 + kWidestCoefficient + polinom_text_detail::kPowerOpening.size() + polinom_text_detail::DecimalDigits(count) +
           1;
}

// An upper bound of what writing a polynomial of count coefficients after caption adds to a
// text: the caption, its blank, every term at its widest, and the two line breaks.
template <typename Integer>
std::size_t WidestPolinomText(std::size_t count, std::size_t caption_size) {
    constexpr std::size_t kLineEnds = 4;  // CR LF CR LF
    return caption_size + 1 + count * WidestTerm<Integer>(count) + kLineEnds;
}

// Writes the terms of a polynomial in order, as many at a time as the room given holds. The
// terms: the constant as it is (left out when zero), then for each non-zero c[i], i >= 1, "+c" or
// "-c" followed by "*(x^i)". The "+" of a first term is kept, so [0, 0, 4] reads "+4*(x^2)", and
// an all-zero polynomial writes nothing. The coefficients: a std::span of them, or a
// TCoefficientSum; what is read is size(), c[i] and, to split a line in halves, first(count).
template <typename TCoefficientList>
class TTermWriter {
public:
    using Integer = std::remove_cvref_t<decltype(std::declval<const TCoefficientList&>()[0])>;

    // Writes the terms from index first on.
    explicit TTermWriter(TCoefficientList c, std::size_t first = 0)
        : FCoefficients(c), FNext(first), FPower(std::max<std::size_t>(first, 1)) {}

    bool Done() const { return FNext >= FCoefficients.size(); }

    std::size_t WidestTerm() const { return polinom::WidestTerm<Integer>(FCoefficients.size()); }

    // Writes the next terms into [out, limit) while the widest term still fits; returns the end
    // of what it wrote. Room for one widest term is room for at least one more term.
    char* Write(char* out, char* limit) {
        // Room for the widest term, and for the suffix's whole copy after the widest coefficient.
        const auto widest = static_cast<std::ptrdiff_t>(WidestTerm() + polinom_text_detail::TPowerSuffix::kRoom);
        const TCoefficientList c = FCoefficients;
        // Worked on in locals: the text written through out could, for all the compiler knows,
        // overlap the members, which would then be stored and reloaded for every term.
        std::size_t next = FNext;
        polinom_text_detail::TPowerSuffix power = FPower;
        if (next == 0 && !c.empty() && limit - out >= widest) {
            if (c[0] != 0) out = polinom_text_detail::WriteCoefficient(out, limit, c[0]);
            next = 1;
        }
        for (; next < c.size() && limit - out >= widest; ++next, power.Next()) {
            const Integer value = c[next];
            char* const term_end = power.CopyTo(polinom_text_detail::WriteSignedCoefficient(out, limit, value));
            // A zero's term is written as any other and then taken back, which costs less than a
            // branch that about a tenth of the coefficients, anywhere, take.
            out = value == 0 ? out : term_end;
        }
        FNext = next;
        FPower = power;
        return out;
    }

private:
    TCoefficientList FCoefficients;
    std::size_t FNext = 0;
    polinom_text_detail::TPowerSuffix FPower;  // the suffix of FNext's term, for FNext >= 1
};

// Writes the terms of c from index first on into out, which holds exactly TermsSize(c, first)
// bytes. They go straight into out while the room left holds the writer's widest step; the last
// few go through a small buffer, since the writer stores whole words past a term's end.
template <typename TCoefficientList>
void WriteTermsInPlace(const TCoefficientList& c, std::size_t first, std::span<char> out) {
    TTermWriter<TCoefficientList> terms(c, first);
    char* at = terms.Write(out.data(), out.data() + out.size());
    char* const end = out.data() + out.size();
    std::array<char, 256> tail{};  // room for several of the widest steps, each under 80 bytes
    while (!terms.Done()) {
        char* const tail_end = terms.Write(tail.data(), tail.data() + tail.size());
        if (tail_end - tail.data() > end - at) throw std::length_error("terms longer than their room");
        at = std::copy(tail.data(), tail_end, at);
    }
    if (at != end) throw std::length_error("terms shorter than their room");
}

// Appends caption, a blank and the terms to text, which offers AppendText(std::string_view) and
// AppendInPlace(size, fill(std::span<char>)) as the memo does. The terms are sized first and
// written in place; a long line in two halves at once, each into its own part of the room.
template <typename TCoefficientList, typename TText>
void WritePolinomLine(const TCoefficientList& c, std::string_view caption, TText& text) {
    text.AppendText(caption);
    text.AppendText(std::string_view(" "));
    if (!WorthASecondThread(c.size())) {
        text.AppendInPlace(TermsSize(c), [c](std::span<char> out) { WriteTermsInPlace(c, 0, out); });
        return;
    }
    const std::size_t middle = c.size() / 2;
    auto second_size = std::async(std::launch::async, [c, middle] { return TermsSize(c, middle); });
    const std::size_t first_size = TermsSize(c.first(middle));
    text.AppendInPlace(first_size + second_size.get(), [c, middle, first_size](std::span<char> out) {
        auto second_half = std::async(std::launch::async, [c, middle, out, first_size] {
            WriteTermsInPlace(c, middle, out.subspan(first_size));
        });
        WriteTermsInPlace(c.first(middle), 0, out.first(first_size));
        second_half.get();
    });
}

}  // namespace polinom
