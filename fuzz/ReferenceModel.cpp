#include "ReferenceModel.h"

namespace reference_model {
namespace {

int DigitValue(char c, int base) {
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A number as written: its sign, its base and its digits, prefix left out.
struct TNumberText {
    bool Negative = false;
    int Base = 10;
    std::string_view Digits;
};

TNumberText SplitNumber(std::string_view text) {
    TNumberText number;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.Negative = text[i] == '-';
        ++i;
    }
    number.Digits = text.substr(i);
    if (number.Digits.starts_with("0x") || number.Digits.starts_with("0X")) {
        number.Base = 16;
        number.Digits.remove_prefix(2);
    } else if (number.Digits.starts_with('$') || number.Digits.starts_with('x') || number.Digits.starts_with('X')) {
        number.Base = 16;
        number.Digits.remove_prefix(1);
    }
    return number;
}

// More significant digits than this cannot fit the range in either base, so a longer number
// is out of range before any arithmetic; a shorter one fits a 64-bit integer with room to spare.
constexpr std::size_t kMaxSignificantDigits = 10;

// The value of at least one digit of base, or nothing (no digits, another character, or far
// too many significant digits).
std::optional<std::int64_t> Magnitude(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    for (const char c : digits) {
        if (DigitValue(c, base) < 0) return std::nullopt;
    }
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > kMaxSignificantDigits) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) magnitude = magnitude * base + DigitValue(c, base);
    return magnitude;
}

}  // namespace

std::optional<std::int32_t> ConvertInteger(std::string_view text) {
    // The text ends at its first NUL.
    const TNumberText number = SplitNumber(text.substr(0, text.find('\0')));
    const std::optional<std::int64_t> magnitude = Magnitude(number.Digits, number.Base);
    if (!magnitude) return std::nullopt;

    if (number.Base == 16) {
        if (*magnitude > 0xFFFFFFFFLL) return std::nullopt;
        // The 32 bits as they stand, negated modulo 2^32 when a minus came first.
        std::int64_t bits = number.Negative ? (0x100000000LL - *magnitude) % 0x100000000LL : *magnitude;
        if (bits >= 0x80000000LL) bits -= 0x100000000LL;
        return static_cast<std::int32_t>(bits);
    }
    const std::int64_t value = number.Negative ? -*magnitude : *magnitude;
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::vector<TToken> SplitTokens(std::string_view line, char delimiter) {
    // Positions 1 to L, as the rules count them.
    const std::size_t length = line.size();
    const auto at = [line](std::size_t p) { return line[p - 1]; };
    std::vector<TToken> tokens;
    std::size_t p = 1;
    do {
        TToken token;
        while (p <= length && (at(p) == delimiter || at(p) == '\0')) ++p;
        while (p <= length && at(p) != delimiter) {
            if (at(p) == '-') {
                token.Negative = true;
                ++p;
            }
            if (p <= length) token.Text += at(p);
            ++p;
        }
        tokens.push_back(token);
    } while (p <= length);
    return tokens;
}

std::optional<std::vector<std::int32_t>> ParseLine(std::string_view line, char delimiter) {
    std::vector<std::int32_t> coefficients;
    for (const TToken& token : SplitTokens(line, delimiter)) {
        const std::optional<std::int32_t> value = ConvertInteger(token.Text);
        if (!value) return std::nullopt;
        std::int64_t coefficient = token.Negative ? -std::int64_t{*value} : *value;
        // Only the most negative value negates past the range; in 32 bits it stays as it is.
        if (coefficient == 2147483648LL) coefficient = -2147483648LL;
        coefficients.push_back(static_cast<std::int32_t>(coefficient));
    }
    return coefficients;
}

}  // namespace reference_model
