// The window system on the Windows API: forms become top-level windows, memos drawn text views
// inside them, ShowMessage a modal dialog, and the event loop the thread's message loop. The
// Windows API stays behind this header and its folder.
#pragma once

#include <memory>
#include <string>

#include "polinom/platform/Dialogs.h"
#include "polinom/platform/WindowSystem.h"

namespace polinom {

class TWin32WindowSystem : public TWindowSystem {
public:
    // Installs itself and a modal presenter for ShowMessage; the destructor puts back what they
    // replaced.
    TWin32WindowSystem();
    ~TWin32WindowSystem() override;
    TWin32WindowSystem(const TWin32WindowSystem&) = delete;
    TWin32WindowSystem& operator=(const TWin32WindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;
    void RunMessageLoop() override;
    void Terminate() override;

private:
    std::unique_ptr<TMessagePresenter> FPresenter;
    TWindowSystem* FPreviousWindowSystem = nullptr;
    TMessagePresenter* FPreviousPresenter = nullptr;
    bool FLoopRunning = false;
};

// Tells the user, in a box of the system's own, that the program could not start (a desktop
// program on Windows has no standard error to write to).
void ReportStartFailure(const std::string& utf8_line);

}  // namespace polinom
