// The window system on Qt 6: forms become top-level windows, memos memo views inside them,
// ShowMessage a modal box, and the event loop Qt's. Qt stays behind this header, so the program's
// entry sees none of it.
#pragma once

#include <array>
#include <memory>

#include "polinom/platform/InstalledWindowSystem.h"

class QApplication;

namespace polinom {

class TQtWindowSystem final : public TInstalledWindowSystem {
public:
    // Starts Qt, which reads no command line of the program's, with a modal box for ShowMessage.
    TQtWindowSystem();
    ~TQtWindowSystem() override;
    TQtWindowSystem(const TQtWindowSystem&) = delete;
    TQtWindowSystem& operator=(const TQtWindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;

private:
    void RunLoop() override;
    void EndLoop() override;

    int FArgumentCount = 1;
    std::array<char, 8> FProgramName{"polinom"};
    std::array<char*, 2> FArguments{FProgramName.data(), nullptr};
    std::unique_ptr<QApplication> FApplication;
};

}  // namespace polinom
