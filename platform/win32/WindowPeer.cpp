#include "platform/win32/WindowPeer.h"

#include "polinom/platform/Controls.h"

namespace polinom {

HWND WindowOf(const TWinControl& control) {
    const auto* peer = dynamic_cast<const TWin32WindowPeer*>(control.Peer());
    return peer != nullptr ? peer->Window() : nullptr;
}

}  // namespace polinom
