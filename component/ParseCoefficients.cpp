#include "ParseCoefficients.h"

#include <cstring>
#include <string>

#include "SysUtils.h"

namespace polinom {
namespace {

// A minus anywhere in a token makes the whole token negative. The minus itself is dropped and
// the character after it is taken into the token as it is, even a delimiter or a second
// minus: "--5" collects "-5", which converts to -5 and is negated back to 5. So a second minus
// is how the most negative value is written ("--2147483648").
void CollectTokenWithMinus(std::string_view line, char delimiter, std::size_t& position, std::string& token,
                           bool& negative) {
    while (position < line.size() && line[position] != delimiter) {
        if (line[position] == '-') {
            negative = true;
            if (++position == line.size()) break;
        }
        token += line[position++];
    }
}

std::size_t FindFrom(std::string_view line, std::size_t position, char wanted) {
    const void* found = std::memchr(line.data() + position, wanted, line.size() - position);
    return found == nullptr ? line.size() : static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
}

}  // namespace

TCoefficients ParseCoefficients(std::string_view line, char delimiter) {
    TCoefficients result;
    std::string token_with_minus;
    std::size_t position = 0;
    // At least one token is read, so an empty line fails as an empty token.
    do {
        while (position < line.size() && (line[position] == delimiter || line[position] == '\0')) ++position;

        const std::size_t start = position;
        const std::size_t end = FindFrom(line, start, delimiter);
        std::string_view token = line.substr(start, end - start);
        bool negative = false;
        if (token.find('-') == std::string_view::npos) {
            position = end;
        } else {
            token_with_minus.clear();
            CollectTokenWithMinus(line, delimiter, position, token_with_minus, negative);
            token = token_with_minus;
        }

        // Negation is 32-bit two's complement: the most negative value stays as it is.
        const auto bits = static_cast<std::uint32_t>(StrToInt(token));
        result.push_back(static_cast<std::int32_t>(negative ? 0U - bits : bits));
    } while (position < line.size());
    return result;
}

}  // namespace polinom
