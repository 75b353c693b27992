// Whether the window system can open its windows: asked before the toolkit starts, which
// aborts the whole process when it finds no display.
#pragma once

#include <string>

namespace polinom {

// Empty when a window can be opened (or a Qt platform was chosen explicitly, which then
// answers for itself); otherwise one sentence saying why not.
std::string WhyNoDisplay();

}  // namespace polinom
