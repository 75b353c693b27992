/// @file
/// Colours and fonts, as values the window system turns into its own.
#pragma once

#include <cstdint>

#include "polinom/platform/SysUtils.h"

namespace polinom {

/// An RGB value 0x00BBGGRR, or a system colour: the high bit set and the low byte naming which.
using TColor = std::uint32_t;

/// The bit that marks a TColor as a system colour.
inline constexpr TColor kSystemColorFlag = 0x80000000U;
/// The system's colour of text in windows.
inline constexpr TColor clWindowText = kSystemColorFlag | 0x08U;
/// The system's colour of a button's face, a form's default background.
inline constexpr TColor clBtnFace = kSystemColorFlag | 0x0FU;
/// The system's colour of a window's background, a text box's.
inline constexpr TColor clWindow = kSystemColorFlag | 0x05U;
/// Black.
inline constexpr TColor clBlack = 0x000000U;

/// Whether color names a system colour rather than an RGB value.
inline constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }

/// The character set a font is asked for in.
using TFontCharset = std::uint8_t;
/// Named apart from the form description's ANSI_CHARSET, DEFAULT_CHARSET and RUSSIAN_CHARSET,
/// which windows.h defines as macros: a macro would rewrite these names wherever it is included
/// first. This one is ANSI_CHARSET.
inline constexpr TFontCharset kAnsiCharset = 0;
/// DEFAULT_CHARSET: the system's own.
inline constexpr TFontCharset kDefaultCharset = 1;
/// RUSSIAN_CHARSET: Cyrillic, code page 1251.
inline constexpr TFontCharset kRussianCharset = 204;

/// One style of a font's text (bold, italic, underlined, struck out); a set of them is
/// TFontStyles.
enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
/// A set of TFontStyle flags.
using TFontStyles = std::uint8_t;

/// A control's font as a form description stores it.
struct TFont {
    /// The typeface's name.
    AnsiString Name = "MS Sans Serif";
    /// Negative: the character height in pixels; positive: the cell height in points.
    int Height = -11;
    /// The character set asked for.
    TFontCharset Charset = kDefaultCharset;
    /// The text's colour.
    TColor Color = clWindowText;
    /// TFontStyle flags.
    TFontStyles Style = 0;

    /// Equal when every field is.
    bool operator==(const TFont&) const = default;
};

}  // namespace polinom
