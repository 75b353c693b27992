// The one seam between the class library and a window system. Controls hold their own state
// (geometry, text, caption); a window system mirrors it in real windows through peers. Without
// a window system installed the library runs headless and no control ever gets a peer.
// Exported by libpolinom, though not installed, for the window systems' library.
#pragma once

#include <cstddef>
#include <memory>

#include "polinom/PolinomExport.h"

namespace polinom {

class TCustomMemo;
class TForm;

// A control's real window. The control tells it what changed; the peer reads the new state
// back from the control.
class POLINOM_EXPORT TWindowPeer {
public:
    virtual ~TWindowPeer() = default;
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    // Caption, colour, font or read-only state.
    virtual void PropertiesChanged() {}
    // The text from offset unchanged_prefix on is new; what stands before it is as it was.
    virtual void TextChanged(std::size_t unchanged_prefix) { static_cast<void>(unchanged_prefix); }
};

class POLINOM_EXPORT TWindowSystem {
public:
    virtual ~TWindowSystem() = default;
    virtual std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) = 0;
    // The form's peer exists already when its child's is made.
    virtual std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) = 0;
    // Runs the event loop until Terminate is called.
    virtual void RunMessageLoop() = 0;
    virtual void Terminate() = 0;
};

// The installed window system, or null when running headless.
POLINOM_EXPORT TWindowSystem* WindowSystem();
// Installs window_system (null: headless); returns the one it replaces. Controls that already
// have peers keep them: install before the first control is made.
POLINOM_EXPORT TWindowSystem* SetWindowSystem(TWindowSystem* window_system);

}  // namespace polinom
