// Polynomial coefficient arrays: element i is the coefficient of x^i, element 0 the constant.
#pragma once

#include <cstdint>
#include <vector>

namespace polinom {

// What one coefficient line parses into; never empty after a successful parse.
using TCoefficients = std::vector<std::int32_t>;

}  // namespace polinom
