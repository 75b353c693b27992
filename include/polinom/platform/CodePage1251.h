/// @file
/// The one conversion between the platform's 8-bit text (code page 1251) and UTF-8, used
/// wherever text meets the outside: terminal, window, form description.
#pragma once

#include <string>
#include <string_view>

#include "polinom/PolinomExport.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

/// The text in UTF-8; every byte of code page 1251 has its character.
POLINOM_EXPORT std::string Utf8FromCp1251(std::string_view text);

/// The text in code page 1251. A character that code page 1251 cannot hold, and every byte of a
/// malformed UTF-8 sequence, becomes "?".
POLINOM_EXPORT AnsiString Cp1251FromUtf8(std::string_view text);

/// Cp1251FromUtf8(text) appended to out, without a string in between.
POLINOM_EXPORT void AppendCp1251FromUtf8(AnsiString& out, std::string_view text);

/// The character of one byte as one UTF-16 unit: every character of the code page is one, so
/// offsets in the 8-bit text and in its UTF-16 form are the same (what window systems that speak
/// UTF-16 and screen readers count in).
POLINOM_EXPORT char16_t Utf16OfCp1251(char byte);

/// The text in UTF-16, one unit per byte.
POLINOM_EXPORT std::u16string Utf16FromCp1251(std::string_view text);

}  // namespace polinom
