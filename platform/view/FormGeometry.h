// What a form's stored Width and Height measure, and the window that follows from them. On Windows
// they are the whole window, frame and title bar included, as the class library gives them there;
// on X11 they are the client area, as Qt sizes a window (its frame belongs to the window manager,
// and is not known before the window shows).
#pragma once

#include "platform/view/ScreenPlacement.h"

namespace polinom {

enum class TFormSize { OuterFrame, ClientArea };

constexpr TFormSize FormSizeOnThisPlatform() {
#if defined(_WIN32)
    return TFormSize::OuterFrame;
#else
    return TFormSize::ClientArea;
#endif
}

// How far the frame reaches out from the client area on each side; all zero while unknown.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A form's window, frame included (Outer) and within it (Client), in screen coordinates.
struct TFormWindowBounds {
    TScreenRect Outer;
    TScreenRect Client;

    bool operator==(const TFormWindowBounds&) const = default;
};

// The window for a form's stored bounds, which measure what `measured` says, with frame around its
// client area: the whole window kept inside available, the client area following it.
TFormWindowBounds FormWindowBounds(TFormSize measured, const TScreenRect& stored, const TFrameMargins& frame,
                                   const TScreenRect& available);

}  // namespace polinom
