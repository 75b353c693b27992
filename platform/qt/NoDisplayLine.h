// What Polinom's own desktop programs print when they cannot open a window: a line of theirs,
// which names the command-line front end, not a part of the library other programs use.
// Exported by libpolinom-qt, though not installed, for the desktop program.
#pragma once

#include <string>

#include "polinom/qt/PolinomQtExport.h"

namespace polinom {

// The line, ended, that says the program cannot open a window for the reason why.
POLINOM_QT_EXPORT std::string NoDisplayLine(const std::string& why);

}  // namespace polinom
