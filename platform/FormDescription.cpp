#include "polinom/platform/FormDescription.h"

#include <cctype>

#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

// Deeper nesting than any real form needs is refused before it can exhaust the stack.
constexpr int kMaxNesting = 64;

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

class TDescriptionParser {
public:
    TDescriptionParser(std::string_view text, std::string_view source_name) : FText(text), FSource(source_name) {}

    TObjectDescription ParseRoot() {
        TObjectDescription root = ParseObject(0);
        SkipBlanks();
        if (FPosition < FText.size()) Fail("text after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const AnsiString& what) const {
        throw EReadError(AnsiString(FSource) + " line " + IntToStr(FLine) + ": " + what);
    }

    void SkipBlanks() {
        while (FPosition < FText.size()) {
            const char c = FText[FPosition];
            if (c == '\n') {
                ++FLine;
                ++FPosition;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++FPosition;
            } else if (FText.substr(FPosition, 2) == "//") {
                while (FPosition < FText.size() && FText[FPosition] != '\n') ++FPosition;
            } else {
                return;
            }
        }
    }

    bool AtEnd() {
        SkipBlanks();
        return FPosition >= FText.size();
    }

    char Peek() { return AtEnd() ? '\0' : FText[FPosition]; }

    void Expect(char wanted) {
        if (Peek() != wanted) Fail(AnsiString("'") + wanted + "' expected");
        ++FPosition;
    }

    AnsiString Identifier(const char* what) {
        if (!IsIdentifierStart(Peek())) Fail(AnsiString(what) + " expected");
        const std::size_t start = FPosition;
        while (FPosition < FText.size() && IsIdentifierPart(FText[FPosition])) ++FPosition;
        return AnsiString(FText.substr(start, FPosition - start));
    }

    // Font.Name: identifiers joined by dots.
    AnsiString QualifiedName() {
        AnsiString name = Identifier("property name");
        while (FPosition < FText.size() && FText[FPosition] == '.') {
            ++FPosition;
            name += '.' + Identifier("property name after '.'");
        }
        return name;
    }

    TObjectDescription ParseObject(int depth) {
        if (depth > kMaxNesting) Fail("objects nested too deeply");
        TObjectDescription object;
        SkipBlanks();
        object.Line = FLine;
        if (Identifier("'object'") != "object") Fail("'object' expected");
        object.Name = Identifier("object name");
        Expect(':');
        object.ClassName = Identifier("class name");
        for (;;) {
            if (AtEnd()) Fail("'end' of " + object.Name + " expected");
            const std::size_t mark = FPosition;
            const AnsiString word = QualifiedName();
            if (word == "end") return object;
            if (word == "object") {
                FPosition = mark;
                object.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            TPropertyAssignment assignment;
            assignment.Name = word;
            assignment.Line = FLine;
            Expect('=');
            SkipBlanks();
            const std::size_t value_start = FPosition;
            assignment.Value = ParseValue();
            assignment.SourceText = AnsiString(FText.substr(value_start, FPosition - value_start));
            object.Properties.push_back(std::move(assignment));
        }
    }

    TPropertyValue ParseValue() {
        TPropertyValue value;
        const char c = Peek();
        if (c == '\'') {
            value.Kind = TPropertyValue::TKind::String;
            value.Text = QuotedString();
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c)) != 0) {
            value.Kind = TPropertyValue::TKind::Integer;
            value.Integer = Integer();
        } else if (c == '[') {
            value.Kind = TPropertyValue::TKind::Set;
            ++FPosition;
            if (Peek() != ']') {
                value.Items.push_back(Identifier("set member"));
                while (Peek() == ',') {
                    ++FPosition;
                    value.Items.push_back(Identifier("set member"));
                }
            }
            Expect(']');
        } else if (c == '(') {
            value.Kind = TPropertyValue::TKind::Lines;
            ++FPosition;
            while (Peek() == '\'') value.Items.push_back(QuotedString());
            Expect(')');
        } else if (IsIdentifierStart(c)) {
            value.Kind = TPropertyValue::TKind::Identifier;
            value.Text = Identifier("value");
        } else {
            Fail("value expected");
        }
        return value;
    }

    AnsiString QuotedString() {
        ++FPosition;  // the opening quote
        std::string utf8;
        for (;;) {
            if (FPosition >= FText.size() || FText[FPosition] == '\n') Fail("unterminated string");
            const char c = FText[FPosition++];
            if (c != '\'') {
                utf8 += c;
            } else if (FPosition < FText.size() && FText[FPosition] == '\'') {
                utf8 += '\'';
                ++FPosition;
            } else {
                return Cp1251FromUtf8(utf8);
            }
        }
    }

    std::int64_t Integer() {
        const bool negative = FText[FPosition] == '-';
        if (negative) ++FPosition;
        const bool hexadecimal = FPosition < FText.size() && FText[FPosition] == '$';
        if (hexadecimal) ++FPosition;
        const int base = hexadecimal ? 16 : 10;
        const std::size_t start = FPosition;
        std::int64_t magnitude = 0;
        while (FPosition < FText.size() && std::isxdigit(static_cast<unsigned char>(FText[FPosition])) != 0) {
            const char digit = FText[FPosition];
            if (!hexadecimal && std::isdigit(static_cast<unsigned char>(digit)) == 0) break;
            const int digit_value = std::isdigit(static_cast<unsigned char>(digit)) != 0
                                        ? digit - '0'
                                        : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
            if (magnitude > (INT64_MAX - digit_value) / base) Fail("integer out of range");
            magnitude = magnitude * base + digit_value;
            ++FPosition;
        }
        if (FPosition == start) Fail("digits expected");
        if (FPosition < FText.size() && IsIdentifierPart(FText[FPosition])) Fail("invalid integer");
        return negative ? -magnitude : magnitude;
    }

    std::string_view FText;
    std::string_view FSource;
    std::size_t FPosition = 0;
    int FLine = 1;
};

}  // namespace

TObjectDescription ParseFormDescription(std::string_view text, std::string_view source_name) {
    return TDescriptionParser(text, source_name).ParseRoot();
}

}  // namespace polinom
