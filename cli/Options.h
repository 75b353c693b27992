// The command line of polinom-cli, read into TOptions or refused with a TUsageError.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace polinom::cli {

enum class TAction { Compute, ShowHelp, ShowVersion };

struct TOptions {
    TAction Action = TAction::Compute;
    // One code page 1251 byte for TPolinom's validating Delimiter write; none keeps the component's ",".
    std::optional<char> Delimiter;
    bool Trace = false;
    bool Raw = false;
    // The polynomial lines as given (UTF-8, views into the arguments); none means standard input.
    std::vector<std::string_view> Lines;
};

struct TUsageError {
    std::string Message;
};

// Reads the arguments after the program name. Options come first: the first argument that is not
// an option, or "--", ends them, so later arguments are lines even when they begin with "-". An
// option spelled among the lines is refused by name, unless a "--" came before it. The first "--"
// is skipped, before the lines or among them; every argument after it is a line, "--" included.
// A lone "-" is a line. The last delimiter given counts.
std::variant<TOptions, TUsageError> ParseOptions(std::span<const char* const> arguments);

// The synopsis and the options, ending in a line feed.
std::string_view UsageText();

}  // namespace polinom::cli
