#pragma once

#include <string_view>
#include <utility>

#include "component/Coefficients.h"
#include "system/TwoHalves.h"

namespace polinom {

// Splits line at delimiter and converts each token with StrToInt. Raises EConvertError for
// a token that is not an integer (an empty one included: an empty line, or a line that ends
// in the delimiter).
TCoefficients ParseCoefficients(std::string_view line, char delimiter);

// The same, every token collected and converted by StrToInt one at a time: what ParseCoefficients
// gives, on every line, by the plain rules, without the word-at-a-time reading that it uses for
// the common tokens (digits, with or without a minus in front, then the delimiter).
TCoefficients ParseCoefficientsExactly(std::string_view line, char delimiter);

// Both lines parsed as ParseCoefficients parses each; two long lines are parsed at once, on two
// threads as halves decides. When both fail, the first line's error is the one raised.
std::pair<TCoefficients, TCoefficients> ParseCoefficientPair(std::string_view first, std::string_view second,
                                                             char delimiter, const TTwoHalves& halves = {});

}  // namespace polinom
