#include "Controls.h"

#include <algorithm>

namespace polinom {

TControl::~TControl() { SetParent(nullptr); }

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    FLeft = left, FTop = top, FWidth = width, FHeight = height;
    NotifyPeer([](TWindowPeer& peer) { peer.BoundsChanged(); });
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->DestroyHandle();
    if (FParent != nullptr) {
        auto& siblings = FParent->FControls;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    FParent = parent;
    if (FParent != nullptr) FParent->FControls.push_back(this);
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    NotifyPeer([](TWindowPeer& peer) { peer.VisibleChanged(); });
}

void TControl::SetParentFont(bool value) {
    FParentFont = value;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

const TFont& TControl::Font() const {
    return FParentFont && FParent != nullptr ? FParent->Font() : FFont;
}

void TControl::SetFont(const TFont& font) {
    FFont = font;
    FParentFont = false;
    NotifyPeer([](TWindowPeer& peer) { peer.PropertiesChanged(); });
}

TWinControl::~TWinControl() {
    DestroyHandle();
    // Children still alive (owned elsewhere) leave this control without touching it again.
    for (TControl* child : FControls) child->FParent = nullptr;
}

void TWinControl::HandleNeeded() {
    if (FPeer != nullptr) return;
    TWindowSystem* window_system = WindowSystem();
    if (window_system == nullptr) return;
    if (Parent() != nullptr) {
        Parent()->HandleNeeded();
        if (!Parent()->HandleAllocated()) return;
    } else if (!IsTopLevel()) {
        return;
    }
    FPeer = CreatePeer(*window_system);
}

void TWinControl::DestroyHandle() {
    for (TControl* child : FControls) {
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->DestroyHandle();
    }
    FPeer.reset();
}

void TWinControl::NotifyPeer(const std::function<void(TWindowPeer&)>& notice) {
    if (FPeer != nullptr) notice(*FPeer);
}

}  // namespace polinom
