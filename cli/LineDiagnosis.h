// Why a coefficient line does not read, said so that a user can find the fault and fix it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polinom::cli {

// The diagnostic for the code page 1251 line numbered line_number (from 1), read with delimiter,
// in UTF-8 and without the program's name: "line 2, term 3 at column 5: 'x' is not an integer".
// Nothing when the line reads. The line is walked again with the component's own rules (its
// tokenizer's steps, the same StrToInt), so a fault is found exactly where the component finds
// one; worth doing only after the component has refused the lines.
std::optional<std::string> DiagnoseLine(std::string_view line, char delimiter, int line_number);

}  // namespace polinom::cli
