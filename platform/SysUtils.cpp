#include "SysUtils.h"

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

// Digits are accumulated in 64 bits; once the value passes the widest allowed magnitude it is
// pinned there, so the range check at the end stays exact for any number of digits.
bool ReadHexadecimal(std::string_view text, std::size_t position, bool negative, std::int32_t& value) {
    if (position == text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const int digit = HexDigitValue(text[position]);
        if (digit < 0) return false;
        magnitude = magnitude * 16 + static_cast<unsigned>(digit);
        if (magnitude > kMaxHexadecimal) magnitude = kMaxHexadecimal + 1;
    }
    if (magnitude > kMaxHexadecimal) return false;
    // Values from 80000000 up wrap to negative numbers; the minus negates modulo 2^32.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0U - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ReadDecimal(std::string_view text, std::size_t position, bool negative, std::int32_t& value) {
    if (position == text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        if (magnitude > kMaxMagnitudeNegative) magnitude = kMaxMagnitudeNegative + 1;
    }
    if (magnitude > (negative ? kMaxMagnitudeNegative : kMaxPositive)) return false;
    const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude);
    return true;
}

}  // namespace

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t position = 0;
    while (position < text.size() && text[position] == ' ') ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        ++position;
    }
    if (position == text.size()) return false;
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
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return AnsiString(digits, result.ptr);
}

}  // namespace polinom
