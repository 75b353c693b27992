#include "tests/support/ReferenceText.h"

#include <algorithm>

#include "polinom/platform/CodePage1251.h"

namespace polinom::test_support {
namespace {

// Appended piece by piece: GCC 12 at -O3 takes a chain of "+" + std::to_string(...) for an
// overlapping copy and raises a false -Wrestrict.
std::string ReferenceLine(const std::string& caption, std::span<const std::int64_t> c) {
    std::string line = caption;
    line += ' ';
    line += ReferenceTerms(c);
    line += "\r\n\r\n";
    return line;
}

}  // namespace

TWideCoefficients Widened(std::span<const std::int32_t> c) { return {c.begin(), c.end()}; }

TWideCoefficients ReferenceSum(std::span<const std::int32_t> first, std::span<const std::int32_t> second) {
    TWideCoefficients sum(std::max(first.size(), second.size()), 0);
    for (std::size_t i = 0; i < first.size(); ++i) sum[i] += first[i];
    for (std::size_t i = 0; i < second.size(); ++i) sum[i] += second[i];
    return sum;
}

std::string ReferenceTerms(std::span<const std::int64_t> c, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < c.size(); ++i) {
        if (c[i] == 0) continue;
        if (i > 0 && c[i] > 0) text += '+';
        text += std::to_string(c[i]);
        if (i == 0) continue;
        text += "*(x^";
        text += std::to_string(i);
        text += ')';
    }
    return text;
}

std::string ReferenceMemoText(std::span<const std::int32_t> first, std::span<const std::int32_t> second) {
    return ReferenceLine(Cp1251FromUtf8("Полином 1:"), Widened(first)) +
           ReferenceLine(Cp1251FromUtf8("Полином 2:"), Widened(second)) +
           ReferenceLine(Cp1251FromUtf8("Результат: "), ReferenceSum(first, second));
}

}  // namespace polinom::test_support
