// Objects with an owner: every component is destroyed by the component that owns it.
#pragma once

#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

// Root of everything a form description can create or fill in.
class POLINOM_EXPORT TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;
};

// A named object that belongs to an owner. The owner keeps the list of what it owns and
// destroys it, once, when it is itself destroyed; a component destroyed earlier leaves its
// owner's list first.
class POLINOM_EXPORT TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const AnsiString& Name() const { return FName; }
    void SetName(const AnsiString& name) { FName = name; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(static_cast<std::size_t>(index)); }

protected:
    // Destroys every owned component, last created first. Derived classes whose parts the
    // owned components still use call this from their own destructor.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component) { FComponents.push_back(component); }
    void RemoveComponent(TComponent* component);

    TComponent* FOwner;
    AnsiString FName;
    std::vector<TComponent*> FComponents;
};

}  // namespace polinom
