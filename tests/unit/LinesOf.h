// The lines of a string list as a vector, so a whole list compares in one expectation.
#pragma once

#include <vector>

#include "polinom/platform/StringList.h"

namespace polinom {

inline std::vector<AnsiString> LinesOf(const TStrings& lines) {
    std::vector<AnsiString> out;
    for (int i = 0; i < lines.Count(); ++i) out.push_back(lines.Get(i));
    return out;
}

}  // namespace polinom
