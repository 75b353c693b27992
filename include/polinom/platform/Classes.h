/// @file
/// Objects with an owner: every component is destroyed by the component that owns it.
#pragma once

#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/SysUtils.h"

namespace polinom {

/// Root of everything a form description can create or fill in.
class POLINOM_EXPORT TPersistent {
public:
    TPersistent() = default;
    /// Not copyable: an object belongs to one owner and one window.
    TPersistent(const TPersistent&) = delete;
    /// Not copyable.
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;
};

/// A named object that belongs to an owner. The owner keeps the list of what it owns and
/// destroys it, once, when it is itself destroyed; a component destroyed earlier leaves its
/// owner's list first.
class POLINOM_EXPORT TComponent : public TPersistent {
public:
    /// A component owned by AOwner (null: by nobody; the program destroys it).
    explicit TComponent(TComponent* AOwner);
    /// Destroys what it owns, then leaves its owner's list.
    ~TComponent() override;

    /// The component that destroys this one, or null.
    TComponent* Owner() const { return FOwner; }
    /// The name a form description gave it (the form's field of that name points to it).
    const AnsiString& Name() const { return FName; }
    /// Renames it; nothing else changes.
    void SetName(const AnsiString& name) { FName = name; }

    /// How many components this one owns.
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    /// The owned component at index, in the order they were made; std::out_of_range outside.
    TComponent* Components(int index) const { return FComponents.at(static_cast<std::size_t>(index)); }

protected:
    /// Destroys every owned component, last created first. Derived classes whose parts the
    /// owned components still use call this from their own destructor.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component) { FComponents.push_back(component); }
    void RemoveComponent(TComponent* component);

    TComponent* FOwner;
    AnsiString FName;
    std::vector<TComponent*> FComponents;
};

}  // namespace polinom
