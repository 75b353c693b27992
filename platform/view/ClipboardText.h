// Text handed to the clipboard: the 8-bit text decoded, with the line ends programs on the
// platform expect (LF on X11, as Qt's own text widgets give it; CR LF on Windows). The text itself
// keeps its CR LF.
#pragma once

#include <string>
#include <string_view>

namespace polinom {

std::u16string ClipboardTextOf(std::string_view cp1251);

}  // namespace polinom
