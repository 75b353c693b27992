// What every part of the Windows backend needs: the class library's text, colours and fonts in the
// Windows API's terms, scaled for the screen's density.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/view/ScreenPlacement.h"
#include "polinom/platform/Graphics.h"

namespace polinom {

// The 8-bit text of the class library (code page 1251) as UTF-16, converted by our own table:
// never through the system's ANSI code page, which may be any.
std::wstring WideFromCp1251(std::string_view text);

COLORREF ColorOf(TColor color);

// The class library's sizes are for a screen of 96 dots per inch.
inline constexpr int kDesignDpi = 96;
inline int Scaled(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), kDesignDpi); }
// The density of the screen window is on (the system's before the window exists).
UINT DpiOf(HWND window);

// A font as the class library describes it, at dpi. The caller deletes it.
HFONT CreateFontOf(const TFont& font, UINT dpi);

// The free area of the screen that holds most of window (the primary screen's without a window).
TScreenRect WorkAreaOf(HWND window);
// The free area of monitor.
TScreenRect WorkAreaOfMonitor(HMONITOR monitor);
TScreenRect ScreenRectOf(const RECT& rect);

HINSTANCE ProgramInstance();

// Puts text on the clipboard as Unicode text; false when the clipboard could not be had.
bool PutOnClipboard(HWND owner, const std::u16string& text);

}  // namespace polinom
