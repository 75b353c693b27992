#include "platform/WindowSystem.h"

namespace polinom {
namespace {

TWindowSystem* Installed = nullptr;

}  // namespace

TWindowSystem* WindowSystem() { return Installed; }

TWindowSystem* SetWindowSystem(TWindowSystem* window_system) {
    TWindowSystem* previous = Installed;
    Installed = window_system;
    return previous;
}

}  // namespace polinom
