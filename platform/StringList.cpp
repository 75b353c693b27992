#include "polinom/platform/StringList.h"

#include <utility>

namespace polinom {

AnsiString TStrings::Text() const {
    AnsiString text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += kLineBreak;
    }
    return text;
}

void TStrings::SetText(std::string_view text) {
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        Add(AnsiString(text.substr(start, end - start)));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

void TStrings::Assign(const TStrings* source) {
    if (source == nullptr) throw EAssignError("Cannot assign a nil to a TStrings");
    // Emptying the target first would empty a source that is the target itself.
    if (source == this) return;
    AssignLines(*source);
}

void TStrings::AssignLines(const TStrings& source) {
    Clear();
    for (int i = 0; i < source.Count(); ++i) Add(source.Get(i));
}

const std::shared_ptr<const AnsiString>& TStringList::SharedLine(int index) const {
    if (index < 0 || index >= Count()) {
        throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    }
    return FLines[static_cast<std::size_t>(index)];
}

int TStringList::Add(AnsiString line) {
    FLines.push_back(std::make_shared<const AnsiString>(std::move(line)));
    return Count() - 1;
}

AnsiString TStringList::Text() const {
    std::size_t size = 0;
    for (const auto& line : FLines) size += line->size() + kLineBreak.size();
    AnsiString text;
    text.reserve(size);
    for (const auto& line : FLines) {
        text += *line;
        text += kLineBreak;
    }
    return text;
}

void TStringList::AssignLines(const TStrings& source) {
    if (const auto* list = dynamic_cast<const TStringList*>(&source)) {
        FLines = list->FLines;
        return;
    }
    TStrings::AssignLines(source);
}

}  // namespace polinom
