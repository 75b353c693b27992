// The class library's fonts and colours as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "polinom/platform/Graphics.h"

namespace polinom {

// A family this system lacks ("MS Sans Serif" on Linux) becomes the system's sans-serif font at
// the same pixel height. The charset is not needed: text reaches Qt already decoded.
QFont QtFont(const TFont& font);

// System colours come from palette: clBtnFace is its button colour, clWindow its base,
// clWindowText its window text.
QColor QtColor(TColor color, const QPalette& palette);

}  // namespace polinom
