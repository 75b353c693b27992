// Fixed-seed polynomial lines for the benchmarks, drawn like the peers' generator draws them:
// integers in [-999999, 999999], about one in ten zero, comma-separated, constant term first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "component/Coefficients.h"

namespace polinom::bench {

struct TCoefficientLine {
    TCoefficients Values;
    std::string Text;  // the values joined by ",", no line break
};

// The same count and seed give the same line on every machine and compiler.
TCoefficientLine RandomCoefficientLine(std::size_t count, std::uint64_t seed);

}  // namespace polinom::bench
