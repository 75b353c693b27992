// A font as the memo view draws code page 1251 text with it: one character per byte, each with
// a fixed width, so that a line's wrap and the drawing agree without shaping whole paragraphs.
#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <string_view>

#include "platform/view/WrapLayout.h"

namespace polinom {

class TCodePageFont {
public:
    // Kerning and shaping are turned off: the width of a run is then the sum of its bytes'.
    explicit TCodePageFont(const QFont& font);

    const QFont& Font() const { return FFont; }
    const TWrapLayout::TAdvances& Advances() const { return FAdvances; }
    int LineHeight() const { return FLineHeight; }
    int Ascent() const { return FAscent; }

    // The characters drawn for text: control characters, and any the font gives no width, show
    // as blanks.
    QString Decode(std::string_view text) const;

private:
    QFont FFont;
    std::array<QChar, 256> FGlyphs{};
    TWrapLayout::TAdvances FAdvances{};
    int FLineHeight = 1;
    int FAscent = 0;
};

}  // namespace polinom
