// polinom-console: TPolinom without a window. Two lines of coefficients from the arguments or from
// standard input; the memo's text on standard output, as UTF-8 with LF line ends; the component's
// messages on standard error.
//
//   polinom-console [--trace] [-d C] [LINE1 LINE2]
#include <polinom/PolinomMessages.h>
#include <polinom/UPolinom.h>
#include <polinom/platform/CodePage1251.h>
#include <polinom/platform/Dialogs.h>
#include <polinom/platform/StringList.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The component's messages, one per line on standard error: those that ask the user to fix the
// input always, the trace of its steps on request.
class TConsolePresenter final : public polinom::TMessagePresenter {
public:
    explicit TConsolePresenter(bool trace) : FTrace(trace) {}

    void ShowMessage(const polinom::AnsiString& text) override {
        if (!FTrace && text != polinom::kIncorrectInputMessage && text != polinom::kDelimiterMessage) return;
        std::cerr << polinom::Utf8FromCp1251(text) << '\n';
    }
    // The list's whole text, megabytes long on long lines: built only when it is shown.
    void ShowBuiltMessage(const std::function<polinom::AnsiString()>& build) override {
        if (FTrace) ShowMessage(build());
    }

private:
    bool FTrace;
};

void Write(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

bool IsUpperHalf(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The memo's lines end in CR LF and its text is code page 1251; a terminal wants LF and UTF-8.
// Plain ASCII, nearly all of a long result, goes out as it stands.
void PrintMemoText(std::string_view text) {
    while (!text.empty()) {
        std::size_t run = 0;
        if (IsUpperHalf(text.front())) {
            while (run < text.size() && IsUpperHalf(text[run])) ++run;
            Write(polinom::Utf8FromCp1251(text.substr(0, run)));
        } else if (text.starts_with("\r\n")) {
            run = 2;
            Write("\n");
        } else {
            while (run < text.size() && !IsUpperHalf(text[run]) && text[run] != '\r') ++run;
            run += run == 0 ? 1 : 0;  // a CR of its own
            Write(text.substr(0, run));
        }
        text.remove_prefix(run);
    }
}

std::string ReadStandardInput() {
    std::string input;
    std::array<char, 1 << 16> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stdin)) {
        input.append(block.data(), count);
    }
    return input;
}

// The lines of the arguments, or else of standard input (LF or CR LF), as code page 1251.
void ReadLines(std::span<char*> arguments, polinom::TStrings& lines) {
    if (!arguments.empty()) {
        for (const char* argument : arguments) lines.Add(polinom::Cp1251FromUtf8(argument));
        return;
    }
    const std::string input = ReadStandardInput();
    std::string_view rest = input;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.Add(polinom::Cp1251FromUtf8(line));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
#if defined(_WIN32)
    // Bytes as they are: no CR added before each LF.
    static_cast<void>(_setmode(_fileno(stdout), _O_BINARY));
    static_cast<void>(_setmode(_fileno(stderr), _O_BINARY));
#endif
    std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    bool trace = false;
    if (!arguments.empty() && std::string_view(arguments.front()) == "--trace") {
        trace = true;
        arguments = arguments.subspan(1);
    }
    TConsolePresenter console(trace);
    const polinom::TScopedMessagePresenter presenter(console);

    try {
        // No owner and no window system: the component lives in this scope, headless.
        polinom::TPolinom polinom(nullptr);
        if (arguments.size() >= 2 && std::string_view(arguments.front()) == "-d") {
            const polinom::AnsiString delimiter = polinom::Cp1251FromUtf8(arguments[1]);
            polinom.SetDelimiter(delimiter.empty() ? '\0' : delimiter.front());
            arguments = arguments.subspan(2);
        }
        polinom::TStringList lines;
        ReadLines(arguments, lines);
        polinom.SetPolinoms(&lines);
        if (polinom.LastRecompute() != polinom::TRecomputeOutcome::Written) return 1;
        PrintMemoText(polinom.Text());
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const polinom::Exception& error) {
        std::cerr << "polinom-console: " << polinom::Utf8FromCp1251(error.Message()) << '\n';
        return 1;
    }
}
