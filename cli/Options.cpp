#include "cli/Options.h"

#include <utility>

#include "cli/Quoting.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: polinom-cli [-d C | --delimiter C | --delimiter=C] [--trace] [--raw] [--] [LINE ...]\n"
    "       polinom-cli --help | --version\n"
    "Adds two polynomials, each given as one LINE of integer coefficients, constant term first,\n"
    "and prints both and their sum. With no LINE the lines are read from standard input.\n"
    "\n"
    "  -d, --delimiter C  coefficient separator: blank, ',', '.' or ';' (default ',');\n"
    "                     any other character is refused with a message and ',' is used\n"
    "      --trace        write every message of the component to standard error\n"
    "      --raw          print the result as held: code page 1251 with CR LF line ends\n"
    "      --help         print this help and exit\n"
    "      --version      print the version and exit\n"
    "      --             end of options; a LINE may then begin with '-'\n"
    "\n"
    "Options come before the lines. After the first LINE, an argument that begins with '-' is a\n"
    "LINE (a negative coefficient), an option there is refused, and the first '--' is skipped;\n"
    "a first LINE that begins with '-' needs '--' before it. After a '--', every argument is a\n"
    "LINE, another '--' included.\n"
    "\n"
    "Exit status: 0 when the result is printed, 1 when the input gives none or output fails,\n"
    "2 for a wrong command line.\n";

constexpr std::string_view kDelimiterOption = "--delimiter";
constexpr std::string_view kShortDelimiterOption = "-d";

bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// The delimiter is one character of the component's 8-bit text. A UTF-8 character that code page
// 1251 cannot hold, or a malformed byte, becomes one "?" and so still counts as one.
std::variant<char, TUsageError> ReadDelimiter(std::string_view option, std::string_view value) {
    const AnsiString converted = Cp1251FromUtf8(value);
    if (converted.size() != 1) {
        return TUsageError{"option " + Quoted(option) + " takes exactly one character, not " + Quoted(value)};
    }
    return converted.front();
}

// Options that take no value, spelled with one ("--trace=yes").
bool IsFlagWithValue(std::string_view argument, std::string_view& flag) {
    for (const std::string_view name : {"--trace", "--raw", "--help", "--version"}) {
        if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=') {
            flag = name;
            return true;
        }
    }
    return false;
}

// The delimiter given by the option at arguments[index], or nothing when that argument is no
// delimiter option. A value given as the next argument is consumed: index moves on to it.
std::optional<std::variant<char, TUsageError>> ReadDelimiterOption(std::span<const char* const> arguments,
                                                                   std::size_t& index) {
    const std::string_view argument = arguments[index];
    if (argument == kShortDelimiterOption || argument == kDelimiterOption) {
        if (index + 1 == arguments.size()) return TUsageError{"option " + Quoted(argument) + " needs a character"};
        return ReadDelimiter(argument, arguments[++index]);
    }
    if (argument.starts_with(kDelimiterOption) && argument[kDelimiterOption.size()] == '=') {
        return ReadDelimiter(kDelimiterOption, argument.substr(kDelimiterOption.size() + 1));
    }
    return std::nullopt;
}

bool LooksLikeNegativeNumber(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// An option argument that none of the options accepts.
TUsageError RefuseOption(std::string_view argument) {
    std::string_view flag;
    if (IsFlagWithValue(argument, flag)) return TUsageError{"option " + Quoted(flag) + " takes no value"};
    if (LooksLikeNegativeNumber(argument)) {
        return TUsageError{"unknown option " + Quoted(argument) +
                           "; a first line that begins with '-' needs '--' before it"};
    }
    return TUsageError{"unknown option " + Quoted(argument)};
}

// An argument spelled as one of the options, with or without a value. None of them reads as a
// line of coefficients, so refusing one among the lines refuses no polynomial.
bool IsOptionSpelling(std::string_view argument) {
    std::string_view flag;
    return argument == "--trace" || argument == "--raw" || argument == "--help" || argument == "--version" ||
           argument == kShortDelimiterOption || argument == kDelimiterOption ||
           (argument.starts_with(kDelimiterOption) && argument[kDelimiterOption.size()] == '=') ||
           IsFlagWithValue(argument, flag);
}

// The arguments from the first line on. After a line, "-3,4" is the next line, as negative
// coefficients are common; an option there was most likely meant to count, and is named rather
// than read as a line that would only give "Incorrect input!". Only one "--" ends the options: the
// first, before the lines or among them, is skipped, and every argument after it is a line, a
// further "--" included, as POSIX's utility guidelines have it. Skipping that one too would drop a
// line and print a sum of the others as if it were the answer.
std::variant<std::vector<std::string_view>, TUsageError> ReadLines(std::span<const char* const> arguments,
                                                                   bool options_ended) {
    std::vector<std::string_view> lines;
    lines.reserve(arguments.size());
    for (const std::string_view argument : arguments) {
        if (!options_ended && argument == "--") {
            options_ended = true;
            continue;
        }
        if (!options_ended && IsOptionSpelling(argument)) {
            return TUsageError{Quoted(argument) + " after the lines: options come first"};
        }
        lines.push_back(argument);
    }
    return lines;
}

}  // namespace

std::variant<TOptions, TUsageError> ParseOptions(std::span<const char* const> arguments) {
    TOptions options;
    std::size_t index = 0;
    bool options_ended = false;
    for (; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--") {
            options_ended = true;
            ++index;
            break;
        }
        if (!IsOption(argument)) break;

        if (argument == "--help" || argument == "--version") {
            options.Action = argument == "--help" ? TAction::ShowHelp : TAction::ShowVersion;
            return options;
        }
        if (argument == "--trace") {
            options.Trace = true;
            continue;
        }
        if (argument == "--raw") {
            options.Raw = true;
            continue;
        }

        auto delimiter = ReadDelimiterOption(arguments, index);
        if (!delimiter) return RefuseOption(argument);
        if (auto* error = std::get_if<TUsageError>(&*delimiter)) return std::move(*error);
        options.Delimiter = std::get<char>(*delimiter);
    }
    auto lines = ReadLines(arguments.subspan(index), options_ended);
    if (auto* error = std::get_if<TUsageError>(&lines)) return std::move(*error);
    options.Lines = std::move(std::get<std::vector<std::string_view>>(lines));
    return options;
}

std::string_view UsageText() { return kUsage; }

}  // namespace polinom::cli
