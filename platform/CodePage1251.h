// The one conversion between the platform's 8-bit text (code page 1251) and UTF-8, used
// wherever text meets the outside: terminal, window, form description.
#pragma once

#include <string>
#include <string_view>

#include "platform/SysUtils.h"

namespace polinom {

std::string Utf8FromCp1251(std::string_view text);

// A character that code page 1251 cannot hold, and every byte of a malformed UTF-8
// sequence, becomes "?".
AnsiString Cp1251FromUtf8(std::string_view text);

// Cp1251FromUtf8(text) appended to out, without a string in between.
void AppendCp1251FromUtf8(AnsiString& out, std::string_view text);

}  // namespace polinom
