// The power suffix of a term, "*(x^i)", kept as text and counted up from term to term.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>

#include "component/TermFormat.h"

namespace polinom {

// Fast path: a decimal counter kept as text (an odometer), pinned against std::to_string by
// TermsSize.IsTheSizeOfTheWrittenTerms and AppendPolinomLine.LongLineReadsAsWrittenInOneGo.
// What follows a term's coefficient: the power in decimal between term_format's opening and
// closing. The power grows by one from term to term; counting up in the text itself nearly
// always changes only its last digit, where writing each power afresh with std::to_chars would
// take it apart digit pair by digit pair: on a long line that is a good part of the writing time.
class TPowerSuffix {
public:
    // Room for the longest suffix, rounded up so that copying it is a few wide moves.
    static constexpr std::size_t kRoom = 32;

    explicit TPowerSuffix(std::size_t first) {
        char* const digits =
            std::copy(term_format::kPowerOpening.begin(), term_format::kPowerOpening.end(), FText.data());
        char* const digits_end = std::to_chars(digits, FText.data() + FText.size(), first).ptr;
        char* const end = std::copy(term_format::kPowerClosing.begin(), term_format::kPowerClosing.end(), digits_end);
        FLength = static_cast<std::size_t>(end - FText.data());
    }

    void Next() {
        constexpr std::size_t kFirstDigit = term_format::kPowerOpening.size();
        const std::size_t digits_end = FLength - term_format::kPowerClosing.size();
        std::size_t at = digits_end;
        while (at > kFirstDigit && FText[at - 1] == '9') FText[--at] = '0';
        if (at > kFirstDigit) {
            ++FText[at - 1];
        } else {  // 9...9 became 0...0: one digit more, 10...0
            FText[kFirstDigit] = '1';
            FText[digits_end] = '0';
            std::copy(term_format::kPowerClosing.begin(), term_format::kPowerClosing.end(), &FText[digits_end + 1]);
            ++FLength;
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

static_assert(term_format::PowerSuffixSize(std::numeric_limits<std::size_t>::digits10 + 1) < TPowerSuffix::kRoom);

}  // namespace polinom
