// Colours and fonts, as values the window system turns into its own.
#pragma once

#include <cstdint>

#include "polinom/platform/SysUtils.h"

namespace polinom {

// An RGB value 0x00BBGGRR, or a system colour: the high bit set and the low byte naming which.
using TColor = std::uint32_t;

inline constexpr TColor kSystemColorFlag = 0x80000000U;
inline constexpr TColor clWindowText = kSystemColorFlag | 0x08U;
inline constexpr TColor clBtnFace = kSystemColorFlag | 0x0FU;
inline constexpr TColor clWindow = kSystemColorFlag | 0x05U;
inline constexpr TColor clBlack = 0x000000U;

inline constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }

using TFontCharset = std::uint8_t;
// Named apart from the form description's ANSI_CHARSET, DEFAULT_CHARSET and RUSSIAN_CHARSET,
// which windows.h defines as macros: a macro would rewrite these names wherever it is included
// first.
inline constexpr TFontCharset kAnsiCharset = 0;
inline constexpr TFontCharset kDefaultCharset = 1;
inline constexpr TFontCharset kRussianCharset = 204;

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle flags.
using TFontStyles = std::uint8_t;

struct TFont {
    AnsiString Name = "MS Sans Serif";
    // Negative: the character height in pixels; positive: the cell height in points.
    int Height = -11;
    TFontCharset Charset = kDefaultCharset;
    TColor Color = clWindowText;
    TFontStyles Style = 0;

    bool operator==(const TFont&) const = default;
};

}  // namespace polinom
