/// @file
/// Visual controls: geometry, parent and font (TControl), and the real window that a
/// window system gives a control once it has a parent (TWinControl).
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

/// Something shown on a form: its place and size in its parent's client area, its parent, whether
/// it is visible, and its font.
class POLINOM_EXPORT TControl : public TComponent {
public:
    /// A control owned by AOwner, in no parent yet.
    explicit TControl(TComponent* AOwner) : TComponent(AOwner) {}
    /// Leaves its parent first.
    ~TControl() override;
    /// Its stored properties: Left, Top, Width, Height, Visible, ParentFont and Font's Charset,
    /// Color, Height, Name and Style.
    static const TClassInfo& ClassInfo();

    /// The left edge in the parent's client area, in pixels at the form's PixelsPerInch.
    int Left() const { return FLeft; }
    /// The top edge in the parent's client area.
    int Top() const { return FTop; }
    /// The outer width.
    int Width() const { return FWidth; }
    /// The outer height.
    int Height() const { return FHeight; }
    /// Moves the left edge, through SetBounds.
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    /// Moves the top edge, through SetBounds.
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    /// Changes the width, through SetBounds.
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    /// Changes the height, through SetBounds.
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    /// Moves and sizes the control in one step; a window it has follows.
    virtual void SetBounds(int left, int top, int width, int height);

    /// The control whose client area it sits in, or null.
    TWinControl* Parent() const { return FParent; }
    /// Moves the control into parent's client area (null: takes it out of any). A windowed control
    /// whose new parent has its window already gets its own there at once.
    virtual void SetParent(TWinControl* parent);

    /// Whether it is shown (with its parent); true unless set.
    bool Visible() const { return FVisible; }
    /// Shows or hides it, and its window.
    void SetVisible(bool value);

    /// With ParentFont the control shows its text in its parent's font; true unless set.
    bool ParentFont() const { return FParentFont; }
    /// Sets ParentFont; a window it has shows the font it now takes.
    void SetParentFont(bool value);
    /// The font its text is shown in: its parent's with ParentFont and a parent, else its own.
    const TFont& Font() const;
    /// Gives it a font of its own (ParentFont is then false).
    void SetFont(const TFont& font);

protected:
    /// Tells the control's window, if it has one.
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

/// A control with a real window of its own once a window system gives it one, and a client area
/// that other controls sit in.
class POLINOM_EXPORT TWinControl : public TControl {
public:
    /// A control owned by AOwner, without a window yet.
    explicit TWinControl(TComponent* AOwner);
    /// Destroys its window; the controls in it leave it.
    ~TWinControl() override;
    /// Its stored properties: a control's.
    static const TClassInfo& ClassInfo();

    /// How many controls sit in its client area.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    /// The control at index, in the order they were put in; std::out_of_range outside.
    TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }

    /// True once a window system has given the control its window.
    bool HandleAllocated() const { return FPeer != nullptr; }
    /// Makes the control's window, and its parents' first, when a window system is installed
    /// and the control sits in a parent (or is a top-level window); then its windowed children's,
    /// so that a form comes on the screen whole. Otherwise does nothing: the control keeps working
    /// on its own state.
    void HandleNeeded();
    /// Destroys the windows of the children, then the control's own.
    void DestroyHandle();
    /// Its window, or null; a window system's own type.
    TWindowPeer* Peer() const { return FPeer.get(); }
    /// The font this control's text is drawn in was made anew: the windows of the children that
    /// show their text in it (ParentFont) are told their properties changed.
    void ParentFontChanged() const;

protected:
    /// Asks window_system for the control's window of its kind.
    virtual std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) = 0;
    /// A top-level window can have its window without a parent.
    virtual bool IsTopLevel() const { return false; }
    void NotifyPeer(const std::function<void(TWindowPeer&)>& notice) override;

private:
    friend class TControl;

    std::vector<TControl*> FControls;
    std::unique_ptr<TWindowPeer> FPeer;
};

}  // namespace polinom
