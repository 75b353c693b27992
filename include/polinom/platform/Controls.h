// Visual controls: geometry, parent and font (TControl), and the real window that a
// window system gives a control once it has a parent (TWinControl).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/ClassRegistry.h"
#include "polinom/platform/Classes.h"
#include "polinom/platform/Graphics.h"

namespace polinom {

class TWinControl;
// A control's real window, and the window system that makes it: the window systems' own, known to
// a program only by name.
class TWindowPeer;
class TWindowSystem;

class POLINOM_EXPORT TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner) : TComponent(AOwner) {}
    ~TControl() override;
    static const TClassInfo& ClassInfo();

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);

    TWinControl* Parent() const { return FParent; }
    // Moves the control into parent's client area (null: takes it out of any). A windowed control
    // whose new parent has its window already gets its own there at once.
    virtual void SetParent(TWinControl* parent);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    // With ParentFont the control shows its text in its parent's font.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    const TFont& Font() const;
    void SetFont(const TFont& font);

protected:
    // Tells the control's window, if it has one.
    virtual void NotifyPeer(const std::function<void(TWindowPeer&)>& notice) { static_cast<void>(notice); }

private:
    friend class TWinControl;

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FParentFont = true;
    TFont FFont;
    TWinControl* FParent = nullptr;
};

class POLINOM_EXPORT TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    static const TClassInfo& ClassInfo();

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }

    // True once a window system has given the control its window.
    bool HandleAllocated() const { return FPeer != nullptr; }
    // Makes the control's window, and its parents' first, when a window system is installed
    // and the control sits in a parent (or is a top-level window); then its windowed children's,
    // so that a form comes on the screen whole. Otherwise does nothing: the control keeps working
    // on its own state.
    void HandleNeeded();
    // Destroys the windows of the children, then the control's own.
    void DestroyHandle();
    TWindowPeer* Peer() const { return FPeer.get(); }
    // The font this control's text is drawn in was made anew: the windows of the children that
    // show their text in it (ParentFont) are told their properties changed.
    void ParentFontChanged() const;

protected:
    virtual std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) = 0;
    // A top-level window can have its window without a parent.
    virtual bool IsTopLevel() const { return false; }
    void NotifyPeer(const std::function<void(TWindowPeer&)>& notice) override;

private:
    friend class TControl;

    std::vector<TControl*> FControls;
    std::unique_ptr<TWindowPeer> FPeer;
};

}  // namespace polinom
