// Polynomial coefficient arrays: element i is the coefficient of x^i, element 0 the constant.
#pragma once

#include <cstdint>
#include <vector>

#include "system/HugePageAllocator.h"

namespace polinom {

// What one coefficient line parses into; never empty after a successful parse. A long line's
// array, megabytes of them, lies on whole huge pages.
using TCoefficients = std::vector<std::int32_t, THugePageAllocator<std::int32_t>>;

}  // namespace polinom
