// The five messages TPolinom shows while it is constructed, in order: "Constustor", then Addition's
// own four: its name, the lines' text (the one line they start with), and the first and second
// lines last read (none yet).
#pragma once

#include <vector>

#include "polinom/platform/SysUtils.h"

namespace polinom::test_support {

inline const std::vector<AnsiString> kConstructionMessages = {"Constustor", "Addition", "Input polinoms here\r\n", "",
                                                              ""};

}  // namespace polinom::test_support
