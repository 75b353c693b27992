#include "platform/view/ClipboardText.h"

#include "polinom/platform/CodePage1251.h"

namespace polinom {

std::u16string ClipboardTextOf(std::string_view cp1251, TClipboardLineEnds line_ends) {
    if (line_ends == TClipboardLineEnds::CrLf) return Utf16FromCp1251(cp1251);
    std::u16string text;
    text.reserve(cp1251.size());
    for (std::size_t at = 0; at < cp1251.size(); ++at) {
        if (cp1251[at] == '\r' && at + 1 < cp1251.size() && cp1251[at + 1] == '\n') continue;
        text += Utf16OfCp1251(cp1251[at]);
    }
    return text;
}

}  // namespace polinom
