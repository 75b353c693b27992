#include "ExpectedText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/CodePage1251.h"

namespace polinom::bench {
namespace {

std::vector<std::int64_t> Widened(const TCoefficients& c) { return {c.begin(), c.end()}; }

std::vector<std::int64_t> Sum(const TCoefficients& first, const TCoefficients& second) {
    std::vector<std::int64_t> sum(std::max(first.size(), second.size()), 0);
    for (std::size_t i = 0; i < first.size(); ++i) sum[i] += first[i];
    for (std::size_t i = 0; i < second.size(); ++i) sum[i] += second[i];
    return sum;
}

std::string PolinomLine(const std::string& caption, const std::vector<std::int64_t>& c) {
    std::string line = caption + " ";
    if (c[0] != 0) line += std::to_string(c[0]);
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] == 0) continue;
        if (c[i] > 0) line += '+';
        line += std::to_string(c[i]);
        line += "*(x^";
        line += std::to_string(i);
        line += ')';
    }
    return line + "\r\n\r\n";
}

std::string NumberDigits(const std::vector<std::int64_t>& c) {
    std::string digits = c[0] != 0 ? std::to_string(c[0]) : "";
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] != 0) digits += std::to_string(c[i]) + std::to_string(i);
    }
    return digits;
}

}  // namespace

std::string ExpectedMemoText(const TCoefficients& first, const TCoefficients& second) {
    return PolinomLine(Cp1251FromUtf8("Полином 1:"), Widened(first)) +
           PolinomLine(Cp1251FromUtf8("Полином 2:"), Widened(second)) +
           PolinomLine(Cp1251FromUtf8("Результат: "), Sum(first, second));
}

std::string ExpectedNumberDigits(const TCoefficients& first, const TCoefficients& second) {
    return NumberDigits(Widened(first)) + NumberDigits(Widened(second)) + NumberDigits(Sum(first, second));
}

}  // namespace polinom::bench
