#include "platform/qt/CodePageFont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

QChar CharacterOf(unsigned char byte) {
    const char single = static_cast<char>(byte);
    const QString decoded = QString::fromStdString(Utf8FromCp1251(std::string_view(&single, 1)));
    const QChar character = decoded.isEmpty() ? QChar(' ') : decoded.front();
    return character.category() == QChar::Other_Control ? QChar(' ') : character;
}

}  // namespace

TCodePageFont::TCodePageFont(const QFont& font) : FFont(font) {
    FFont.setKerning(false);
    FFont.setStyleStrategy(QFont::StyleStrategy(FFont.styleStrategy() | QFont::PreferNoShaping));
    const QFontMetricsF metrics(FFont);
    const auto blank_advance = static_cast<float>(metrics.horizontalAdvance(QChar(' ')));
    for (std::size_t byte = 0; byte < FGlyphs.size(); ++byte) {
        QChar character = CharacterOf(static_cast<unsigned char>(byte));
        auto advance = static_cast<float>(metrics.horizontalAdvance(character));
        if (advance < 1.0F) {
            character = QChar(' ');
            advance = std::max(blank_advance, 1.0F);
        }
        FGlyphs[byte] = character;
        FAdvances[byte] = advance;
    }
    FLineHeight = std::max(1, static_cast<int>(std::ceil(metrics.height())));
    FAscent = static_cast<int>(std::ceil(metrics.ascent()));
}

QString TCodePageFont::Decode(std::string_view text) const {
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = decoded.data();
    for (const char byte : text) *out++ = FGlyphs[static_cast<unsigned char>(byte)];
    return decoded;
}

}  // namespace polinom
