/// @file
/// What a form description may name: classes by name, each with its streamable properties and,
/// for forms, the fields that the components it creates are bound to. A class's information
/// names the classes of its fields, so reading a form's class registers every class its
/// description can use.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/Classes.h"

namespace polinom {

/// One stored value as a description gives it.
struct TPropertyValue {
    /// Which of the fields below holds the value.
    enum class TKind { Integer, String, Identifier, Set, Lines };
    /// The value's kind, as written.
    TKind Kind = TKind::Integer;
    /// An Integer's value.
    std::int64_t Integer = 0;
    AnsiString Text;                ///< String (code page 1251) or Identifier
    std::vector<AnsiString> Items;  ///< Set members or Lines
};

/// A value that the property cannot take; the reader adds which object and property.
class POLINOM_EXPORT EPropertyValueError : public Exception {
public:
    /// Raised with a message, as every Exception is.
    using Exception::Exception;
};

/// Stores one value into a property of object; raises EPropertyValueError for a value it cannot
/// take.
using TPropertyWriter = std::function<void(TPersistent& object, const TPropertyValue& value)>;
/// Stores component in the field of owner; false when the component is not of the field's class.
using TFieldBinder = std::function<bool(TPersistent& owner, TComponent& component)>;
/// Makes a component of a class, owned by owner.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

/// A class as form descriptions know it: its name, its parent class, how to make one, and its
/// stored properties and fields. Each class keeps one, registered by name, returned by its static
/// ClassInfo().
class POLINOM_EXPORT TClassInfo {
public:
    /// Registers the class under name; parent is the class it derives from (null for a root),
    /// create is empty for a class that descriptions cannot create, and describe adds the
    /// class's own properties and fields.
    TClassInfo(AnsiString name, std::type_index type, const TClassInfo* parent, TComponentFactory create,
               const std::function<void(TClassInfo&)>& describe = {});
    /// Not copyable: the registry refers to each class's one object.
    TClassInfo(const TClassInfo&) = delete;
    /// Not copyable.
    TClassInfo& operator=(const TClassInfo&) = delete;

    /// The name descriptions give the class ("TPolinom").
    const AnsiString& Name() const { return FName; }
    /// The class it derives from, or null.
    const TClassInfo* Parent() const { return FParent; }
    /// Whether a description can create an object of this class.
    bool CanCreate() const { return static_cast<bool>(FCreate); }
    /// A new object of the class owned by owner; only where CanCreate().
    TComponent* Create(TComponent* owner) const { return FCreate(owner); }

    /// Adds a stored property of that name, written by write; returns this class, for the next.
    TClassInfo& Property(AnsiString name, TPropertyWriter write);
    /// Adds a field of that name, which bind sets to the component of the same name a form's
    /// description creates; returns this class, for the next.
    TClassInfo& Field(AnsiString name, TFieldBinder bind);
    /// The writer of the property of that name, searched in this class, then in its parents; null
    /// when none has it.
    const TPropertyWriter* FindProperty(std::string_view name) const;
    /// The binder of the field of that name, searched in this class, then in its parents; null
    /// when none has it.
    const TFieldBinder* FindField(std::string_view name) const;

private:
    AnsiString FName;
    const TClassInfo* FParent;
    TComponentFactory FCreate;
    std::vector<std::pair<AnsiString, TPropertyWriter>> FProperties;
    std::vector<std::pair<AnsiString, TFieldBinder>> FFields;
};

/// The registered class of that name, or null.
POLINOM_EXPORT const TClassInfo* FindClass(std::string_view name);
/// The registered class of object's own C++ type, or null.
POLINOM_EXPORT const TClassInfo* ClassInfoOf(const TPersistent& object);

/// Makes a factory for a component class constructed from its owner.
template <typename TComponentClass>
TComponentFactory ComponentFactory() {
    return [](TComponent* owner) -> TComponent* { return new TComponentClass(owner); };
}

/// Binds a form's field of a component type: `Field("Polinom1", FieldBinder(&TForm1::Polinom1))`.
template <typename TOwner, typename TComponentClass>
TFieldBinder FieldBinder(TComponentClass* TOwner::*field) {
    // Naming the field's class registers it before any description is read.
    static_cast<void>(TComponentClass::ClassInfo());
    return [field](TPersistent& owner, TComponent& component) {
        auto* typed = dynamic_cast<TComponentClass*>(&component);
        if (typed == nullptr) return false;
        dynamic_cast<TOwner&>(owner).*field = typed;
        return true;
    };
}

}  // namespace polinom
