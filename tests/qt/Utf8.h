// The component's 8-bit texts written as UTF-8 in the tests.
#pragma once

#include <string_view>

#include "polinom/platform/CodePage1251.h"

namespace polinom {

inline AnsiString Cp1251(std::string_view utf8) { return Cp1251FromUtf8(utf8); }

}  // namespace polinom
