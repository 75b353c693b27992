#include "platform/PropertyWriters.h"

#include <limits>

namespace polinom {

std::int32_t ExpectInteger(const TPropertyValue& value) {
    if (value.Kind != TPropertyValue::TKind::Integer) throw EPropertyValueError("integer expected");
    if (value.Integer < std::numeric_limits<std::int32_t>::min() ||
        value.Integer > std::numeric_limits<std::int32_t>::max()) {
        throw EPropertyValueError("integer out of range");
    }
    return static_cast<std::int32_t>(value.Integer);
}

bool ExpectBoolean(const TPropertyValue& value) {
    return ExpectIdentifier<bool>(value, {{"False", false}, {"True", true}}, false);
}

const AnsiString& ExpectString(const TPropertyValue& value) {
    if (value.Kind != TPropertyValue::TKind::String) throw EPropertyValueError("string expected");
    return value.Text;
}

char ExpectCharacter(const TPropertyValue& value) {
    const AnsiString& text = ExpectString(value);
    if (text.size() != 1) throw EPropertyValueError("one character expected");
    return text[0];
}

const std::vector<AnsiString>& ExpectLines(const TPropertyValue& value) {
    if (value.Kind != TPropertyValue::TKind::Lines) throw EPropertyValueError("list of lines expected");
    return value.Items;
}

TColor ExpectColor(const TPropertyValue& value) {
    static const std::vector<std::pair<const char*, TColor>> names = {
        {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText}, {"clWindow", clWindow}, {"clBlack", clBlack}};
    if (value.Kind == TPropertyValue::TKind::Integer) return static_cast<TColor>(ExpectInteger(value));
    return ExpectIdentifier(value, names, false);
}

}  // namespace polinom
