// Text handed to Qt's clipboard, with the line ends of ClipboardTextOf.
#pragma once

#include <QString>
#include <string_view>

namespace polinom {

QString ClipboardText(std::string_view cp1251);

}  // namespace polinom
