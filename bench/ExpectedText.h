// What a correct recompute writes, built the plainest way (std::to_string and appends), so that
// a benchmark can tell a fast result from a wrong one.
#pragma once

#include <string>

#include "component/Coefficients.h"

namespace polinom::bench {

// The memo text after both polynomials and their sum are written: three captioned lines, each
// followed by an empty line.
std::string ExpectedMemoText(const TCoefficients& first, const TCoefficients& second);

// Only the numbers of those three lines, back to back: each non-zero coefficient in decimal,
// and after each such coefficient past the constant, its power.
std::string ExpectedNumberDigits(const TCoefficients& first, const TCoefficients& second);

}  // namespace polinom::bench
