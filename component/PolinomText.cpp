#include "PolinomText.h"

namespace polinom {

TSumCoefficients SumCoefficients(const TCoefficients& first, const TCoefficients& second) {
    const TCoefficients& longer = second.size() > first.size() ? second : first;
    const TCoefficients& shorter = second.size() > first.size() ? first : second;
    TSumCoefficients sum(longer.begin(), longer.end());
    for (std::size_t i = 0; i < shorter.size(); ++i) sum[i] += shorter[i];
    return sum;
}

}  // namespace polinom
