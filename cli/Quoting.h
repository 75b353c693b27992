// Text the user typed, shown back in a diagnostic.
#pragma once

#include <string>
#include <string_view>

namespace polinom::cli {

// UTF-8 text in quotes, as the user typed it: a long one only begins, cut at a character's start
// and followed by "...", so that a diagnostic stays one short line whatever was typed.
std::string Quoted(std::string_view text);

}  // namespace polinom::cli
