// How Polinom's own desktop program says it could not start on Windows, where a desktop program
// has no standard error to write to.
#pragma once

#include <string>

namespace polinom {

// Tells the user, in a box of the system's own, that the program could not start.
void ReportStartFailure(const std::string& utf8_line);

}  // namespace polinom
