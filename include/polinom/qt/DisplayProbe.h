/// @file
/// Whether the window system can open its windows: asked before the toolkit starts, which aborts
/// the whole process when it finds no display.
#pragma once

#include <string>

#include "polinom/qt/PolinomQtExport.h"

namespace polinom {

/// Empty when a window can be opened: on Wayland in a Wayland session whose compositor answers and
/// where Qt's Wayland plugin is installed, else on X; or when QT_QPA_PLATFORM chose a platform other
/// than X (which then answers for itself as it starts). Otherwise one sentence saying why not.
POLINOM_QT_EXPORT std::string WhyNoDisplay();

}  // namespace polinom
