// One message on one line of text.
#pragma once

#include <string>
#include <string_view>

namespace polinom::cli {

// Writes backslash, CR and LF as the two characters "\\", "\r" and "\n", so that a message that
// holds line breaks (the list's whole text) still takes exactly one line. Other bytes stay.
std::string EscapeMessage(std::string_view text);

}  // namespace polinom::cli
