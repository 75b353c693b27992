/// @file
/// The window system on the Windows API: while one lives, forms become top-level windows, memos
/// drawn text views inside them, ShowMessage a modal dialog, and the event loop the thread's message
/// loop. The Windows API stays behind this header and its folder.
#pragma once

#include <memory>

namespace polinom {

class TInstalledWindowSystem;

/// The library's window system on the Windows API, installed for as long as this object lives, on the
/// thread that runs the event loop.
class TWin32WindowSystem {
public:
    /// Installs the Windows API as the library's window system, with a modal dialog for
    /// ShowMessage: make it before the first form or control, on the thread that runs the loop.
    TWin32WindowSystem();
    /// Gives back the window system and presenter that were installed before.
    ~TWin32WindowSystem();
    /// Not copyable: it is the one installed window system.
    TWin32WindowSystem(const TWin32WindowSystem&) = delete;
    /// Not copyable.
    TWin32WindowSystem& operator=(const TWin32WindowSystem&) = delete;

    /// Runs the thread's message loop until Terminate is called (or Application's Terminate, when
    /// the main form closes).
    void RunMessageLoop();
    /// Ends the running loop; does nothing outside one.
    void Terminate();

private:
    std::unique_ptr<TInstalledWindowSystem> FBackend;
};

}  // namespace polinom
