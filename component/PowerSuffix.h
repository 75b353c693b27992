// The power suffix of a term, "*(x^i)", kept as text and counted up from term to term.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "component/TermFormat.h"

namespace polinom {

// Fast path: a decimal counter kept as text (an odometer), pinned against std::to_string by
// TPowerSuffix.CountsUpAsDecimalText, TermsSize.IsTheSizeOfTheWrittenTerms and
// AppendPolinomLine.LongLineReadsAsWrittenInOneGo.
// What follows a term's coefficient: the power in decimal between term_format's opening and
// closing. The power grows by one from term to term; counting up in the text itself nearly
// always changes only its last digit, where writing each power afresh with std::to_chars would
// take it apart digit pair by digit pair: on a long line that is a good part of the writing time.
// A suffix of up to 16 bytes (powers below 10^11) is also kept as two 64-bit words, counted up
// and copied out as they are: a byte stored into the text and then read back as part of a wider
// copy, term after term, would make every copy wait for the byte to reach the cache.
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
        LoadWords();
    }

    void Next() {
        if (FRun != 0) {
            --FRun;
            FLow += FLowStep;
            FHigh += FHighStep;
            return;
        }
        if (InWords()) {
            std::memcpy(FText.data(), &FLow, sizeof FLow);
            std::memcpy(FText.data() + sizeof FLow, &FHigh, sizeof FHigh);
        }
        CountUpInText();
        LoadWords();
    }

    // Copies all kRoom bytes to out, which must have room for them, and returns the end of the
    // suffix: one copy of a fixed size costs less than one of the suffix's own length.
    char* CopyTo(char* out) const {
        if (InWords()) {
            std::memcpy(out, &FLow, sizeof FLow);
            std::memcpy(out + sizeof FLow, &FHigh, sizeof FHigh);
        } else {
            std::memcpy(out, FText.data(), kRoom);
        }
        return out + FLength;
    }

private:
    // The words hold the text's first bytes in its order only where the lowest byte comes first.
    static constexpr std::size_t kInWords = std::endian::native == std::endian::little ? 16 : 0;

    bool InWords() const { return FLength <= kInWords; }

    // The words from the text, and how far they count up before the last digit carries: the last
    // digit's place in one of the words gets a one added at each step, and the other word none.
    void LoadWords() {
        std::memcpy(&FLow, FText.data(), sizeof FLow);
        std::memcpy(&FHigh, FText.data() + sizeof FLow, sizeof FHigh);
        const std::size_t last = FLength - term_format::kPowerClosing.size() - 1;
        const std::uint64_t step = std::uint64_t{1} << (8 * (last % sizeof FLow));
        FLowStep = last < sizeof FLow ? step : 0;
        FHighStep = last < sizeof FLow ? 0 : step;
        FRun = InWords() ? static_cast<unsigned>('9' - FText[last]) : 0;
    }

    void CountUpInText() {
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

    std::array<char, kRoom> FText{};
    std::size_t FLength = 0;
    std::uint64_t FLow = 0;   // FText's first 8 bytes, ahead of it while InWords()
    std::uint64_t FHigh = 0;  // the next 8
    std::uint64_t FLowStep = 0;
    std::uint64_t FHighStep = 0;
    unsigned FRun = 0;  // steps left in the words before the last digit carries; none past kInWords
};

static_assert(term_format::PowerSuffixSize(std::numeric_limits<std::size_t>::digits10 + 1) < TPowerSuffix::kRoom);

}  // namespace polinom
