// Ready-made writers for the kinds of property a description stores.
#pragma once

#include <utility>
#include <vector>

#include "polinom/platform/ClassRegistry.h"
#include "polinom/platform/Graphics.h"
#include "polinom/platform/StringList.h"

namespace polinom {

std::int32_t ExpectInteger(const TPropertyValue& value);
bool ExpectBoolean(const TPropertyValue& value);
const AnsiString& ExpectString(const TPropertyValue& value);
char ExpectCharacter(const TPropertyValue& value);
const std::vector<AnsiString>& ExpectLines(const TPropertyValue& value);
// A colour constant (clBtnFace, clWindowText, clWindow, clBlack) or an integer.
TColor ExpectColor(const TPropertyValue& value);

// An identifier from names, or (when integers_allowed) a plain integer.
template <typename V>
V ExpectIdentifier(const TPropertyValue& value, const std::vector<std::pair<const char*, V>>& names,
                   bool integers_allowed) {
    if (value.Kind == TPropertyValue::TKind::Identifier) {
        for (const auto& [name, named] : names) {
            if (value.Text == name) return named;
        }
        throw EPropertyValueError("unknown identifier '" + value.Text + "'");
    }
    if (integers_allowed && value.Kind == TPropertyValue::TKind::Integer) return static_cast<V>(ExpectInteger(value));
    throw EPropertyValueError(integers_allowed ? "identifier or integer expected" : "identifier expected");
}

template <typename TObject>
TObject& ObjectOf(TPersistent& object) {
    return dynamic_cast<TObject&>(object);
}

template <typename TObject>
TPropertyWriter IntegerProperty(void (TObject::*setter)(int)) {
    return [setter](TPersistent& object, const TPropertyValue& value) {
        (ObjectOf<TObject>(object).*setter)(ExpectInteger(value));
    };
}

template <typename TObject>
TPropertyWriter BooleanProperty(void (TObject::*setter)(bool)) {
    return [setter](TPersistent& object, const TPropertyValue& value) {
        (ObjectOf<TObject>(object).*setter)(ExpectBoolean(value));
    };
}

template <typename TObject>
TPropertyWriter StringProperty(void (TObject::*setter)(const AnsiString&)) {
    return [setter](TPersistent& object, const TPropertyValue& value) {
        (ObjectOf<TObject>(object).*setter)(ExpectString(value));
    };
}

template <typename TObject>
TPropertyWriter CharacterProperty(void (TObject::*setter)(char)) {
    return [setter](TPersistent& object, const TPropertyValue& value) {
        (ObjectOf<TObject>(object).*setter)(ExpectCharacter(value));
    };
}

// A list property is filled in place: the object's own list is emptied and the stored lines
// are added to it. Nothing that a whole-list assignment would do runs.
template <typename TObject>
TPropertyWriter LinesProperty(TStrings* (TObject::*getter)() const) {
    return [getter](TPersistent& object, const TPropertyValue& value) {
        const auto& lines = ExpectLines(value);
        TStrings* list = (ObjectOf<TObject>(object).*getter)();
        list->Clear();
        for (const auto& line : lines) list->Add(line);
    };
}

}  // namespace polinom
