// The window system on the Windows API: forms become top-level windows, memos drawn text views
// inside them, ShowMessage a modal dialog, and the event loop the thread's message loop. The
// Windows API stays behind this header and its folder.
#pragma once

#include <memory>

#include "polinom/platform/InstalledWindowSystem.h"

namespace polinom {

class TWin32WindowSystem final : public TInstalledWindowSystem {
public:
    // With a modal dialog for ShowMessage.
    TWin32WindowSystem();
    ~TWin32WindowSystem() override;
    TWin32WindowSystem(const TWin32WindowSystem&) = delete;
    TWin32WindowSystem& operator=(const TWin32WindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;

private:
    void RunLoop() override;
    void EndLoop() override;
};

}  // namespace polinom
