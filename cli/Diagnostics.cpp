#include "cli/Diagnostics.h"

#include <string>

#include "cli/StreamWriting.h"

namespace polinom::cli {

void ReportError(std::string_view message) {
    std::string line;
    line.reserve(kProgramName.size() + 2 + message.size() + 1);
    line.append(kProgramName).append(": ").append(message).append("\n");
    // Nothing is left to tell the user when standard error itself fails.
    static_cast<void>(WriteBytes(stderr, line));
}

}  // namespace polinom::cli
