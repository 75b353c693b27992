#pragma once

#include <string_view>

#include "Coefficients.h"

namespace polinom {

// Splits line at delimiter and converts each token with StrToInt. Raises EConvertError for
// a token that is not an integer (an empty one included: an empty line, or a line that ends
// in the delimiter).
TCoefficients ParseCoefficients(std::string_view line, char delimiter);

}  // namespace polinom
