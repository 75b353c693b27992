#include "cli/LineDiagnosis.h"

#include <cstddef>
#include <cstdint>

#include "cli/MessageEscaping.h"
#include "cli/Quoting.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/SysUtils.h"

namespace polinom::cli {
namespace {

struct TToken {
    // Where it stands in the line, the characters as typed.
    std::size_t Start = 0;
    std::size_t End = 0;
    // What StrToInt is given: a minus that makes the token negative is not in it. A view of the
    // line itself when the token holds no minus, else of Collected.
    std::string_view Text;
    std::string Collected;
    bool Negative = false;
};

// The next token from position on, read as the component's tokenizer reads it: the delimiters and
// NULs before it skipped, then everything up to the next delimiter, where a minus is dropped, makes
// the token negative, and takes the character after it as it is (even a delimiter).
void ReadToken(std::string_view line, char delimiter, std::size_t& position, TToken& token) {
    while (position < line.size() && (line[position] == delimiter || line[position] == '\0')) ++position;
    token.Start = position;
    token.Negative = false;
    while (position < line.size() && line[position] != delimiter && line[position] != '-') ++position;
    token.Text = line.substr(token.Start, position - token.Start);
    if (position < line.size() && line[position] == '-') {
        token.Collected = token.Text;
        while (position < line.size() && line[position] != delimiter) {
            if (line[position] == '-') {
                token.Negative = true;
                if (++position == line.size()) break;
            }
            token.Collected += line[position++];
        }
        token.Text = token.Collected;
    }
    token.End = position;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexadecimalDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A character of the line, shown as the user sees it in quotes.
std::string QuotedCharacter(char c) { return Quoted(Utf8FromCp1251(std::string_view(&c, 1))); }

// Part of the line as typed; a long part is converted only as far as it is shown.
std::string QuotedAsTyped(std::string_view typed) {
    constexpr std::size_t kEnoughToCut = 61;
    const bool cut = typed.size() > kEnoughToCut;
    std::string shown = EscapeMessage(Utf8FromCp1251(typed.substr(0, cut ? kEnoughToCut : typed.size())));
    return Quoted(shown);
}

bool IsMostNegativeMagnitude(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits == "2147483648";
}

bool IsSign(char c) { return c == '+' || c == '-'; }

// Where the digits of a number begin that begins at position: after "$", "x", "X", "0x" or
// "0X" for a hexadecimal one.
std::size_t DigitsStart(std::string_view text, std::size_t position, bool& hexadecimal) {
    const std::string_view rest = text.substr(position);
    hexadecimal = rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X');
    if (hexadecimal) return position + 1;
    hexadecimal = rest.starts_with("0x") || rest.starts_with("0X");
    return hexadecimal ? position + 2 : position;
}

std::size_t DigitsEnd(std::string_view text, std::size_t position, bool hexadecimal) {
    const auto is_digit = hexadecimal ? IsHexadecimalDigit : IsDecimalDigit;
    while (position < text.size() && is_digit(text[position])) ++position;
    return position;
}

// Why StrToInt refuses text, found by following its rules in their order: blanks, one sign, a
// hexadecimal prefix, digits, and the end (a NUL ends the text too). negative says whether the
// tokenizer dropped a minus in front.
std::string WhyNotAnInteger(std::string_view text, bool negative) {
    text = text.substr(0, text.find('\0'));
    std::size_t position = text.find_first_not_of(' ');
    if (position == std::string_view::npos) {
        return !text.empty() && !negative ? "holds only blanks" : "is a lone sign with no digits";
    }
    const bool signed_text = IsSign(text[position]);
    if (signed_text && ++position == text.size()) return "is a lone sign with no digits";

    bool hexadecimal = false;
    const std::size_t digits_start = DigitsStart(text, position, hexadecimal);
    position = DigitsEnd(text, digits_start, hexadecimal);
    if (position == digits_start) return hexadecimal ? "is a hexadecimal prefix with no digits" : "is not an integer";
    if (position < text.size()) return text[position] == ' ' ? "has a blank after its number" : "is not an integer";

    std::string reason = "is outside the 32-bit range, -2147483648 to 2147483647";
    if (negative && !signed_text && !hexadecimal && IsMostNegativeMagnitude(text.substr(digits_start))) {
        reason += " (a minus is dropped before the number is read: write the most negative value as '--2147483648')";
    }
    return reason;
}

// The diagnostic for token, the term-th of line, which StrToInt refused.
std::string DescribeRefusal(std::string_view line, char delimiter, int line_number, std::size_t term,
                            const TToken& token) {
    const std::string line_name = "line " + std::to_string(line_number);
    if (line.empty()) return line_name + " is empty";
    if (token.Start == line.size()) {
        // Nothing was left after the delimiters the tokenizer skipped.
        if (term == 1) return line_name + " holds only delimiters, no coefficient";
        const std::size_t last_delimiter = line.find_last_of(delimiter);
        return line_name + " ends in the delimiter " + QuotedCharacter(delimiter) + " at column " +
               std::to_string(last_delimiter + 1) + ": a coefficient must follow it";
    }
    return line_name + ", term " + std::to_string(term) + " at column " + std::to_string(token.Start + 1) + ": " +
           QuotedAsTyped(line.substr(token.Start, token.End - token.Start)) + " " +
           WhyNotAnInteger(token.Text, token.Negative);
}

}  // namespace

std::optional<std::string> DiagnoseLine(std::string_view line, char delimiter, int line_number) {
    TToken token;
    std::size_t position = 0;
    std::size_t term = 0;
    // At least one token is read, as the component reads one from an empty line.
    do {
        ReadToken(line, delimiter, position, token);
        ++term;
        std::int32_t value = 0;
        if (!TryStrToInt(token.Text, value)) return DescribeRefusal(line, delimiter, line_number, term, token);
    } while (position < line.size());
    return std::nullopt;
}

}  // namespace polinom::cli
