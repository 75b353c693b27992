// What every window backend does around its own work: while it lives it is the library's window
// system and its box shows the messages of a program that chose no presenter of its own, and the
// previous ones come back after it; and it
// ends only a loop that runs (a quit asked for outside one would end the next modal box's loop).
// Exported by libpolinom, though not installed, for the window systems' library.
#pragma once

#include <memory>

#include "platform/WindowSystem.h"
#include "polinom/PolinomExport.h"
#include "polinom/platform/Dialogs.h"

namespace polinom {

class POLINOM_EXPORT TInstalledWindowSystem : public TWindowSystem {
public:
    ~TInstalledWindowSystem() override;
    TInstalledWindowSystem(const TInstalledWindowSystem&) = delete;
    TInstalledWindowSystem& operator=(const TInstalledWindowSystem&) = delete;

    void RunMessageLoop() final;
    void Terminate() final;

protected:
    explicit TInstalledWindowSystem(std::unique_ptr<TMessagePresenter> presenter);

    // The backend's own loop, and the way to end it from inside.
    virtual void RunLoop() = 0;
    virtual void EndLoop() = 0;

private:
    std::unique_ptr<TMessagePresenter> FPresenter;
    TWindowSystem* FPreviousWindowSystem = nullptr;
    TMessagePresenter* FPreviousPresenter = nullptr;
    bool FLoopRunning = false;
};

}  // namespace polinom
