#include "cli/Diagnostics.h"

#include <cstdio>
#include <string>

namespace polinom::cli {

void ReportError(std::string_view message) {
    std::string line;
    line.reserve(kProgramName.size() + 2 + message.size() + 1);
    line.append(kProgramName).append(": ").append(message).append("\n");
    // Nothing is left to tell the user when standard error itself fails.
    static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
}

}  // namespace polinom::cli
