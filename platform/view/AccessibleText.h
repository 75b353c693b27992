// How much of a text box's text assistive tools are handed at once. A screen reader reads aloud
// near the caret; handing it megabytes on every query or change would only decode and copy them.
#pragma once

#include <cstddef>
#include <string_view>

namespace polinom {

// The most characters of the text handed over as one value or one announced change.
inline constexpr std::size_t kAccessibleTextLimit = std::size_t{64} * 1024;

// What a tool is handed as the text's value: its beginning, kAccessibleTextLimit characters at most.
inline std::string_view AccessibleTextPart(std::string_view text) { return text.substr(0, kAccessibleTextLimit); }

}  // namespace polinom
