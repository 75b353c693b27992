// The text of a polynomial written the plainest way, term by term with std::to_string and
// appends, apart from the component's writer: an oracle for the tests, benchmarks and fuzz
// targets that check it. A fault would have to be made twice, the same way, to go unseen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace polinom::test_support {

// Coefficients of any 64-bit value, wide enough for any sum of two 32-bit ones.
using TWideCoefficients = std::vector<std::int64_t>;

TWideCoefficients Widened(std::span<const std::int32_t> c);

// The term-by-term sum, as long as the longer of the two.
TWideCoefficients ReferenceSum(std::span<const std::int32_t> first, std::span<const std::int32_t> second);

// The terms from index first on: the constant as it is (left out when zero), then for each
// non-zero c[i], i >= 1, "+c" or "-c" followed by "*(x^i)".
std::string ReferenceTerms(std::span<const std::int64_t> c, std::size_t first = 0);

// The memo text after a recompute: both polynomials and their sum after their code page 1251
// captions, each line followed by an empty line.
std::string ReferenceMemoText(std::span<const std::int32_t> first, std::span<const std::int32_t> second);

}  // namespace polinom::test_support
