#include "platform/InstalledWindowSystem.h"

namespace polinom {

TInstalledWindowSystem::TInstalledWindowSystem(std::unique_ptr<TMessagePresenter> presenter)
    : FPresenter(std::move(presenter)),
      FPreviousWindowSystem(SetWindowSystem(this)),
      FPreviousPresenter(SetWindowSystemPresenter(FPresenter.get())) {}

TInstalledWindowSystem::~TInstalledWindowSystem() {
    SetWindowSystemPresenter(FPreviousPresenter);
    SetWindowSystem(FPreviousWindowSystem);
}

void TInstalledWindowSystem::RunMessageLoop() {
    FLoopRunning = true;
    RunLoop();
    FLoopRunning = false;
}

void TInstalledWindowSystem::Terminate() {
    if (FLoopRunning) EndLoop();
}

}  // namespace polinom
