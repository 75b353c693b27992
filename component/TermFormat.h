// How a term is written, the one place that says so: the constant as a plain number (left out
// when zero), then for every non-zero c[i], i >= 1, a sign, the digits of |c[i]| and the power
// suffix "*(x^i)". The writer (component/TermWriter.h) writes these pieces and the size
// calculation (component/PolinomTextSize.h) counts them, so the two agree at every number of
// digits.
#pragma once

#include <cstddef>
#include <string_view>

namespace polinom::term_format {

inline constexpr char kPlus = '+';
inline constexpr char kMinus = '-';
inline constexpr std::string_view kPowerOpening = "*(x^";
inline constexpr std::string_view kPowerClosing = ")";

// "*(x^", the power's digits and ")".
constexpr std::size_t PowerSuffixSize(std::size_t power_digits) {
    return kPowerOpening.size() + power_digits + kPowerClosing.size();
}

// A term after the constant but for its coefficient's digits: its sign and its power suffix.
constexpr std::size_t TermFrameSize(std::size_t power_digits) { return 1 + PowerSuffixSize(power_digits); }

// A term after the constant, whole.
constexpr std::size_t TermSize(std::size_t coefficient_digits, std::size_t power_digits) {
    return coefficient_digits + TermFrameSize(power_digits);
}

// The constant: a minus when it is negative, then its digits.
constexpr std::size_t ConstantSize(bool negative, std::size_t digits) { return (negative ? 1 : 0) + digits; }

}  // namespace polinom::term_format
