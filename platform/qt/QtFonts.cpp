#include "platform/qt/QtFonts.h"

#include <QFontDatabase>

#include "polinom/platform/CodePage1251.h"

namespace polinom {

QFont QtFont(const TFont& font) {
    QFont qt_font;
    const QString family = QString::fromStdString(Utf8FromCp1251(font.Name));
    if (QFontDatabase::hasFamily(family)) {
        qt_font.setFamily(family);
    } else {
        qt_font.setFamily(QStringLiteral("Sans Serif"));
        qt_font.setStyleHint(QFont::SansSerif);
    }
    // Negative: the characters' own height in pixels, which is what Qt's pixel size measures.
    if (font.Height < 0) qt_font.setPixelSize(-font.Height);
    if (font.Height > 0) qt_font.setPointSize(font.Height);
    const auto has = [&font](TFontStyle style) { return (font.Style & static_cast<TFontStyles>(style)) != 0; };
    qt_font.setBold(has(TFontStyle::fsBold));
    qt_font.setItalic(has(TFontStyle::fsItalic));
    qt_font.setUnderline(has(TFontStyle::fsUnderline));
    qt_font.setStrikeOut(has(TFontStyle::fsStrikeOut));
    return qt_font;
}

QColor QtColor(TColor color, const QPalette& palette) {
    if (IsSystemColor(color)) {
        switch (color) {
            case clBtnFace:
                return palette.color(QPalette::Button);
            case clWindow:
                return palette.color(QPalette::Base);
            case clWindowText:
                return palette.color(QPalette::WindowText);
            default:
                return palette.color(QPalette::Window);
        }
    }
    return {static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
            static_cast<int>((color >> 16U) & 0xFFU)};
}

}  // namespace polinom
