/*
 * Turns the program's own text, colours, fonts and rectangles into the forms Windows takes, and
 * asks Windows for dots per inch, work areas and the clipboard. Font names pass through the same
 * code page conversion as other text, and both ways of asking for a work area end in one monitor
 * query. Nothing is kept between calls, so a font made here is the caller's to delete.
 */
#include "platform/win32/Win32Support.h"

#include <cstring>

#include "polinom/platform/CodePage1251.h"

namespace polinom {

std::wstring WideFromCp1251(std::string_view text) {
    // wchar_t is a UTF-16 unit on Windows.
    const std::u16string utf16 = Utf16FromCp1251(text);
    return {utf16.begin(), utf16.end()};
}

// A system colour's low byte is the Windows colour index, as the class library stores it.
COLORREF ColorOf(TColor color) {
    if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFFU));
    return static_cast<COLORREF>(color & 0x00FFFFFFU);
}

UINT DpiOf(HWND window) {
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : GetDpiForSystem();
    return dpi != 0 ? dpi : static_cast<UINT>(kDesignDpi);
}

// Both branches give CreateFontW a negative height, which it reads as character height: 9 at 96
// dpi becomes -MulDiv(9, 96, 72) = -12. A height of 0 stays 0 and lets Windows choose.
HFONT CreateFontOf(const TFont& font, UINT dpi) {
    const auto has = [&font](TFontStyle style) { return (font.Style & static_cast<TFontStyles>(style)) != 0; };
    // Negative: the characters' height in pixels at 96 dpi; positive: the cell height in points.
    const int height = font.Height < 0 ? -Scaled(-font.Height, dpi) : -MulDiv(font.Height, static_cast<int>(dpi), 72);
    const std::wstring name = WideFromCp1251(font.Name);
    return CreateFontW(height, 0, 0, 0, has(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL, has(TFontStyle::fsItalic),
                       has(TFontStyle::fsUnderline), has(TFontStyle::fsStrikeOut), font.Charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

TScreenRect ScreenRectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

TScreenRect WorkAreaOf(HWND window) {
    return WorkAreaOfMonitor(window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                               : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

TScreenRect WorkAreaOfMonitor(HMONITOR monitor) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set first; info then stays zeroed and the result is
    // an empty rectangle.
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return ScreenRectOf(info.rcWork);
}

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

bool PutOnClipboard(HWND owner, const std::u16string& text) {
    // Room for the closing NUL that CF_UNICODETEXT needs: three characters take (3 + 1) * 2 = 8
    // bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(owner) == 0) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    // Once placed, the memory belongs to the system and must not be freed here; after a failure it
    // is still ours.
    if (!placed) GlobalFree(memory);
    CloseClipboard();
    return placed;
}

}  // namespace polinom
