// What Polinom's own desktop programs print when they cannot open a window: a line of theirs,
// which names the command-line front end, not a part of the library other programs use.
#pragma once

#include <string>

namespace polinom {

// The line, ended, that says the program cannot open a window for the reason why.
std::string NoDisplayLine(const std::string& why);

}  // namespace polinom
