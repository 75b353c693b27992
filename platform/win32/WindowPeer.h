// A control's real window on Windows: the window its children's windows sit in.
#pragma once

#include <windows.h>

#include "platform/WindowSystem.h"

namespace polinom {

class TWinControl;

class TWin32WindowPeer : public TWindowPeer {
public:
    virtual HWND Window() const = 0;
    // The screen's density changed under the window: sizes and fonts are made anew for it.
    virtual void DpiChanged() {}
};

// The window of control, or null when it has none (or not a Windows one).
HWND WindowOf(const TWinControl& control);

}  // namespace polinom
