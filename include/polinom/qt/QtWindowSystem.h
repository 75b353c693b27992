/// @file
/// The window system on Qt 6: while one lives, forms become top-level windows, memos memo views
/// inside them, ShowMessage a modal box over the active window, and the event loop Qt's. Qt stays
/// behind this header, so the program's entry sees none of it.
#pragma once

#include <memory>

#include "polinom/qt/PolinomQtExport.h"

namespace polinom {

class TInstalledWindowSystem;

/// The library's window system on Qt 6, installed for as long as this object lives, on the
/// thread that runs the event loop.
class POLINOM_QT_EXPORT TQtWindowSystem {
public:
    /// Starts Qt (on Wayland or X, as the session and QT_QPA_PLATFORM say), which reads no command
    /// line of the program's, and installs it as the library's window system: make it before the
    /// first form or control. Ask WhyNoDisplay first where there may be no display: Qt ends the
    /// process when it finds none.
    TQtWindowSystem();
    /// Gives back the window system and presenter that were installed before.
    ~TQtWindowSystem();
    /// Not copyable: it is the one installed window system.
    TQtWindowSystem(const TQtWindowSystem&) = delete;
    /// Not copyable.
    TQtWindowSystem& operator=(const TQtWindowSystem&) = delete;

    /// Runs Qt's event loop until Terminate is called (or Application's Terminate, when the main
    /// form closes).
    void RunMessageLoop();
    /// Ends the running loop; does nothing outside one.
    void Terminate();

private:
    std::unique_ptr<TInstalledWindowSystem> FBackend;
};

}  // namespace polinom
