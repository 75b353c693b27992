// The front end's own diagnostics: one line on standard error, named after the program.
#pragma once

#include <string_view>

namespace polinom::cli {

inline constexpr std::string_view kProgramName = "polinom-cli";

// Writes "polinom-cli: " message LF to standard error.
void ReportError(std::string_view message);

}  // namespace polinom::cli
