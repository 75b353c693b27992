// How a window system finds the window a child control's window is made in. The window systems'
// own business: a program places controls through SetParent and never sees a peer's kind.
// Exported by libpolinom, though not installed, for the window systems' library.
#pragma once

#include "polinom/PolinomExport.h"
#include "polinom/platform/Controls.h"

namespace polinom {

// Raises Exception: control's window has no window of its parent's to sit in.
[[noreturn]] POLINOM_EXPORT void ThrowWithoutParentWindow(const TControl& control);

// The window of control's parent, which control's window sits in, when it is a TPeer (the window
// system's own kind). A child's window is made only inside its parent's: raises Exception when
// control has no parent, or its parent no such window.
template <typename TPeer>
TPeer& ParentPeerOf(const TControl& control) {
    auto* peer = control.Parent() != nullptr ? dynamic_cast<TPeer*>(control.Parent()->Peer()) : nullptr;
    if (peer == nullptr) ThrowWithoutParentWindow(control);
    return *peer;
}

}  // namespace polinom
