// The program's icon: the PNG image stored as its resource MAINICON. Exported by libpolinom-qt,
// though not installed, for the desktop program and the Designer plugin.
#pragma once

#include <QIcon>

#include "polinom/qt/PolinomQtExport.h"

namespace polinom {

// An empty icon when the program carries none.
POLINOM_QT_EXPORT QIcon ApplicationIcon();

}  // namespace polinom
