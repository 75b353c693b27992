// The program's icon: the PNG image stored as its resource MAINICON.
#pragma once

#include <QIcon>

namespace polinom {

// An empty icon when the program carries none.
QIcon ApplicationIcon();

}  // namespace polinom
