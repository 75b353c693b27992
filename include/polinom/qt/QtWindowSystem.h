// The window system on Qt 6: forms become top-level windows, memos memo views inside them,
// ShowMessage a modal box, and the event loop Qt's. Qt stays behind this header, so the program's
// entry sees none of it.
#pragma once

#include <array>
#include <memory>

#include "polinom/platform/Dialogs.h"
#include "polinom/platform/WindowSystem.h"

class QApplication;

namespace polinom {

class TQtWindowSystem : public TWindowSystem {
public:
    // Starts Qt, which reads no command line of the program's, and installs itself and a modal
    // presenter for ShowMessage; the destructor puts back what they replaced.
    TQtWindowSystem();
    ~TQtWindowSystem() override;
    TQtWindowSystem(const TQtWindowSystem&) = delete;
    TQtWindowSystem& operator=(const TQtWindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;
    void RunMessageLoop() override;
    void Terminate() override;

private:
    int FArgumentCount = 1;
    std::array<char, 8> FProgramName{"polinom"};
    std::array<char*, 2> FArguments{FProgramName.data(), nullptr};
    std::unique_ptr<QApplication> FApplication;
    std::unique_ptr<TMessagePresenter> FPresenter;
    TWindowSystem* FPreviousWindowSystem = nullptr;
    TMessagePresenter* FPreviousPresenter = nullptr;
    bool FLoopRunning = false;
};

}  // namespace polinom
