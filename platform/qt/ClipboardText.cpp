#include "platform/qt/ClipboardText.h"

#include "platform/CodePage1251.h"

namespace polinom {

// LF as Qt's own text widgets hand it out; Qt's clipboard on Windows adds the CR there itself.
QString ClipboardText(std::string_view cp1251) {
    QString text = QString::fromStdString(Utf8FromCp1251(cp1251));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace polinom
