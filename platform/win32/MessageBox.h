// The box ShowMessage opens: a dialog titled "Polinom" with the message and one OK button, which
// Enter, Space and Escape press, modal over the active form. However long the text, the box fits
// its screen and opens at once: it shows the text's beginning in a view sized to it, and lets the
// rest be scrolled to.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/view/MessageScrollBar.h"
#include "platform/view/ScreenPlacement.h"
#include "platform/win32/TextView.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

class TWin32MessageBox {
public:
    // text must outlive the box; owner is the window the box is modal over (null: the screen).
    TWin32MessageBox(const AnsiString& text, HWND owner);
    ~TWin32MessageBox();
    TWin32MessageBox(const TWin32MessageBox&) = delete;
    TWin32MessageBox& operator=(const TWin32MessageBox&) = delete;

    // Shows the box and returns when the user has dismissed it, or when the box's window is
    // destroyed (with its owner, for one); Window() is null after that.
    void ShowModal();

    HWND Window() const { return FWindow; }

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
    // Makes the box's children and sizes them for dpi and a screen whose work area is screen;
    // returns the box's outer size.
    SIZE LayOut(UINT dpi, const TScreenRect& screen);
    void DestroyChildren();
    // Moved to a screen of another density: the box is laid out anew there, in the rectangle the
    // system suggests.
    void FollowDpi(UINT dpi, const RECT& suggested);
    void LinkScrollBar();
    void Scroll(WPARAM request);
    // Ctrl+C that no selection in the text took copies the whole message.
    bool CopiesTheMessage(const MSG& message) const;

    const AnsiString& FMessage;
    HWND FOwner;
    HWND FWindow = nullptr;
    HFONT FFont = nullptr;
    std::unique_ptr<TWin32TextView> FView;
    HWND FScrollBar = nullptr;
    HWND FOkButton = nullptr;
    std::optional<TMessageScrollBar> FScrolling;
    bool FDismissed = false;
};

// The window every box sits over (see MessageBoxOwnerForm); without a form to sit over, the
// program's active window, or (null) the screen.
HWND MessageBoxOwner();

}  // namespace polinom
