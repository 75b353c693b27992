// Text handed to the clipboard: the 8-bit text decoded, with the LF line ends programs on this
// platform expect. The text itself keeps its CR LF.
#pragma once

#include <QString>
#include <string_view>

namespace polinom {

QString ClipboardText(std::string_view cp1251);

}  // namespace polinom
