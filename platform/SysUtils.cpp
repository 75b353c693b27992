#include "polinom/platform/SysUtils.h"

#include <array>
#include <charconv>

namespace polinom {
namespace {

constexpr std::uint64_t kMaxPositive = 2147483647U;
constexpr std::uint64_t kMaxMagnitudeNegative = 2147483648U;
constexpr std::uint64_t kMaxHexadecimal = 0xFFFFFFFFU;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text ends at its end or at its first NUL. Every reader below stops there instead of
// cutting the text first, which would cost one more pass over every token.
bool AtEnd(std::string_view text, std::size_t position) { return position == text.size() || text[position] == '\0'; }

// A NUL right after the "0" is not an "x", so "0" NUL "x" reads as the decimal 0, as the cut
// text "0" would.
bool IsHexPrefixAt(std::string_view text, std::size_t& position) {
    const char c = text[position];
    if (c == '$' || c == 'x' || c == 'X') {
        position += 1;
        return true;
    }
    if (c == '0' && position + 1 < text.size() && (text[position + 1] == 'x' || text[position + 1] == 'X')) {
        position += 2;
        return true;
    }
    return false;
}

// Digits are accumulated in 64 bits. Once the value passes the widest allowed magnitude the
// text is out of range whatever follows (more digits, another character, or the end), so the
// reader stops there; the value therefore never overflows, and the test stays a branch that is
// almost never taken, outside the chain of multiply-adds.
bool ReadHexadecimal(std::string_view text, std::size_t position, bool negative, std::int32_t& value) {
    if (AtEnd(text, position)) return false;
    std::uint64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const int digit = HexDigitValue(text[position]);
        if (digit < 0) {
            if (text[position] == '\0') break;
            return false;
        }
        magnitude = magnitude * 16 + static_cast<unsigned>(digit);
        if (magnitude > kMaxHexadecimal) return false;
    }
    // Values from 80000000 up wrap to negative numbers; the minus negates modulo 2^32.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0U - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ReadDecimal(std::string_view text, std::size_t position, bool negative, std::int32_t& value) {
    if (AtEnd(text, position)) return false;
    std::uint64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        // One unsigned compare tells a digit; the NUL test is left to the rarer other characters.
        const auto digit = static_cast<unsigned char>(text[position] - '0');
        if (digit > 9) {
            if (text[position] == '\0') break;
            return false;
        }
        magnitude = magnitude * 10 + digit;
        if (magnitude > kMaxMagnitudeNegative) return false;
    }
    if (magnitude > (negative ? kMaxMagnitudeNegative : kMaxPositive)) return false;
    const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude);
    return true;
}

}  // namespace

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::size_t position = 0;
    while (position < text.size() && text[position] == ' ') ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        ++position;
    }
    if (AtEnd(text, position)) return false;
    if (IsHexPrefixAt(text, position)) return ReadHexadecimal(text, position, negative, value);
    return ReadDecimal(text, position, negative, value);
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) {
        throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
    }
    return value;
}

AnsiString IntToStr(std::int64_t value) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return AnsiString(digits.data(), result.ptr);
}

}  // namespace polinom
