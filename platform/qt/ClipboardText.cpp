#include "platform/qt/ClipboardText.h"

#include "platform/view/ClipboardText.h"

namespace polinom {

QString ClipboardText(std::string_view cp1251) {
    const std::u16string text = ClipboardTextOf(cp1251);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace polinom
