/// @file
/// The texts of the two messages that TPolinom shows for something the user has to fix; every other
/// message it shows traces its steps.
#pragma once

#include <string_view>

namespace polinom {

/// Shown when a line is not a list of integer coefficients (TRecomputeOutcome::IncorrectInput).
inline constexpr std::string_view kIncorrectInputMessage = "Incorrect input!";
/// Shown when SetDelimiter refuses a character.
inline constexpr std::string_view kDelimiterMessage = "Delimiter must be: , . ; space ";

}  // namespace polinom
