// What the floor of a recompute writes, built the plainest way (std::to_string and appends), so
// that a benchmark can tell a fast result from a wrong one. The memo text itself is
// tests/support/ReferenceText.h's.
#pragma once

#include <string>

#include "component/Coefficients.h"

namespace polinom::bench {

// Only the numbers of the memo's three lines, back to back: each non-zero coefficient in decimal,
// and after each such coefficient past the constant, its power.
std::string ExpectedNumberDigits(const TCoefficients& first, const TCoefficients& second);

}  // namespace polinom::bench
