#include "polinom/platform/Classes.h"

#include <algorithm>

namespace polinom {

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner != nullptr) FOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        delete last;
    }
}

void TComponent::RemoveComponent(TComponent* component) {
    const auto found = std::find(FComponents.begin(), FComponents.end(), component);
    if (found != FComponents.end()) FComponents.erase(found);
}

}  // namespace polinom
