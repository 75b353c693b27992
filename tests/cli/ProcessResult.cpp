#include <string>

#include "ProcessRunner.h"

namespace polinom::testing {

void PrintTo(const TProcessResult& result, std::ostream* os) {
    constexpr std::size_t kShown = 2000;
    const auto shown = [](const std::string& text) {
        return text.size() <= kShown ? text
                                     : text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " bytes)";
    };
    *os << "exit status " << result.ExitStatus << ", signal " << result.TerminatingSignal
        << (result.TimedOut ? ", timed out" : "") << "\n--- standard output ---\n"
        << shown(result.StandardOutput) << "\n--- standard error ---\n"
        << shown(result.StandardError);
}

}  // namespace polinom::testing
