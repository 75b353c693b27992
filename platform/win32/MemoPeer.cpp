#include "platform/win32/MemoPeer.h"

#include "platform/win32/Win32Support.h"
#include "polinom/platform/Memo.h"

namespace polinom {

TWin32MemoPeer::TWin32MemoPeer(TCustomMemo& memo, HWND parent)
    : FMemo(memo), FView(std::make_unique<TWin32TextView>(parent, RECT{}, TWin32TextView::TRole::Memo, &memo.Text())) {
    FView->SetAccessibleName(memo.Name());
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TWin32MemoPeer::~TWin32MemoPeer() {
    FView.reset();
    if (FFont != nullptr) DeleteObject(FFont);
}

// A child's bounds are in its parent's client area, scaled for the screen's density.
RECT TWin32MemoPeer::ScaledBounds() const {
    const UINT dpi = DpiOf(GetParent(Window()));
    const int left = Scaled(FMemo.Left(), dpi);
    const int top = Scaled(FMemo.Top(), dpi);
    return {left, top, left + Scaled(FMemo.Width(), dpi), top + Scaled(FMemo.Height(), dpi)};
}

// A window destroyed with the program's window the form was placed in is not told anything more:
// its handle may be another window's by then. The memo keeps its text without it.
void TWin32MemoPeer::BoundsChanged() {
    if (Window() == nullptr) return;
    const RECT bounds = ScaledBounds();
    SetWindowPos(Window(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32MemoPeer::VisibleChanged() {
    if (Window() != nullptr) ShowWindow(Window(), FMemo.Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWin32MemoPeer::TextChanged(std::size_t unchanged_prefix) {
    if (Window() != nullptr) FView->TextChanged(unchanged_prefix);
}

// The view never edits, whatever ReadOnly says: the memo's text belongs to its owner's code. Its
// font is the memo's, which is its parent's while it has none of its own.
void TWin32MemoPeer::PropertiesChanged() {
    if (Window() == nullptr) return;
    HFONT previous = FFont;
    FFont = CreateFontOf(FMemo.Font(), DpiOf(Window()));
    FView->SetFont(FFont, ColorOf(FMemo.Font().Color));
    if (previous != nullptr) DeleteObject(previous);
}

}  // namespace polinom
