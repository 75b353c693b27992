// What a form's stored Width and Height measure. On Windows they are the whole window, frame and
// title bar included, as the class library gives them there; on X11 they are the client area, as
// Qt sizes a window (its frame belongs to the window manager, and is not known before the window
// shows).
#pragma once

namespace polinom {

enum class TFormSize { OuterFrame, ClientArea };

constexpr TFormSize FormSizeOnThisPlatform() {
#if defined(_WIN32)
    return TFormSize::OuterFrame;
#else
    return TFormSize::ClientArea;
#endif
}

}  // namespace polinom
