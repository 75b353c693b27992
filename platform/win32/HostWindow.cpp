#include "polinom/win32/HostWindow.h"

#include "platform/win32/WindowPeer.h"
#include "polinom/platform/Forms.h"

namespace polinom {

HWND PlaceFormInWindow(TForm& form, HWND host, const RECT& place) {
    form.HandleNeeded();
    HWND window = WindowOf(form);
    if (window == nullptr) return nullptr;
    // A child has no frame or caption of its own; its children are clipped so that the memo
    // draws over nothing of the form.
    const LONG_PTR style = (GetWindowLongPtrW(window, GWL_STYLE) & ~WS_OVERLAPPEDWINDOW & ~WS_POPUP) | WS_CHILD |
                           WS_CLIPCHILDREN | WS_TABSTOP;
    SetWindowLongPtrW(window, GWL_STYLE, style);
    // Tab goes from the program's own controls into the form's as through one dialog.
    SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    SetParent(window, host);
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    form.SetVisible(true);
    return window;
}

}  // namespace polinom
