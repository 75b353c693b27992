// The whole recompute of a TPolinom for any two lines: the memo holds the model's rendering of
// both polynomials and their exact sum, or it is empty and "Incorrect input!" was shown; the
// remembered lines change only on success. The first byte is written to Delimiter; the rest,
// split at every LF, gives the list's lines (without an LF: a single line, which recomputes
// nothing; past the second, lines that only show in the list's text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "MessageRecorder.h"
#include "ReferenceModel.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/StringList.h"
#include "tests/support/ReferenceText.h"

namespace {

using fuzz_check::Escaped;
using fuzz_check::Fail;
using fuzz_check::Require;
using fuzz_check::TMessageRecorder;
using polinom::AnsiString;
using Messages = std::vector<AnsiString>;

void RequireMessages(TMessageRecorder& recorder, const Messages& expected, std::string_view step) {
    if (recorder.Messages != expected) {
        std::string report = std::string(step) + ": messages differ; shown:";
        for (const auto& message : recorder.Messages) report += " '" + Escaped(message) + "'";
        report += "; expected:";
        for (const auto& message : expected) report += " '" + Escaped(message) + "'";
        Fail(report);
    }
    recorder.Messages.clear();
}

void RequireText(const polinom::TPolinom& polinom, std::string_view expected, std::string_view step) {
    if (polinom.Text() != expected) {
        Fail(std::string(step) + ": memo text '" + Escaped(polinom.Text()) + "', expected '" + Escaped(expected) + "'");
    }
}

void RequireRemembered(const polinom::TPolinom& polinom, std::string_view first, std::string_view second,
                       std::string_view step) {
    if (polinom.LastFirstLine() != first || polinom.LastSecondLine() != second) {
        Fail(std::string(step) + ": remembered '" + Escaped(polinom.LastFirstLine()) + "' and '" +
             Escaped(polinom.LastSecondLine()) + "', expected '" + Escaped(first) + "' and '" + Escaped(second) + "'");
    }
}

bool IsAllowedDelimiter(char c) { return c == ' ' || c == ',' || c == '.' || c == ';'; }

// A starting state with text and remembered lines of its own, which a failing or a one-line
// recompute must leave as they are. Lines without a delimiter parse under every delimiter.
constexpr std::string_view kBaselineFirst = "7";
constexpr std::string_view kBaselineSecond = "-8";

struct TLines {
    std::vector<std::string> Lines;
    std::string Text() const {
        std::string text;
        for (const auto& line : Lines) text += line + "\r\n";
        return text;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const char requested_delimiter = input[0];
    const std::string_view rest = input.substr(1);
    TLines given;
    for (std::size_t start = 0;;) {
        const std::size_t line_feed = rest.find('\n', start);
        given.Lines.emplace_back(rest.substr(start, line_feed - start));
        if (line_feed == std::string_view::npos) break;
        start = line_feed + 1;
    }

    TMessageRecorder recorder;
    polinom::TPolinom polinom(nullptr);
    RequireMessages(recorder, {"Constustor", "Addition", "Input polinoms here\r\n", "", ""}, "construction");
    RequireText(polinom, "", "construction");

    polinom.SetDelimiter(requested_delimiter);
    const char delimiter = IsAllowedDelimiter(requested_delimiter) ? requested_delimiter : ',';
    Require(polinom.Delimiter() == delimiter, "Delimiter after its write");
    RequireMessages(recorder,
                    IsAllowedDelimiter(requested_delimiter) ? Messages{} : Messages{"Delimiter must be: , . ; space "},
                    "Delimiter write");

    polinom::TStringList baseline;
    baseline.Add(AnsiString(kBaselineFirst));
    baseline.Add(AnsiString(kBaselineSecond));
    polinom.SetPolinoms(&baseline);
    const std::string baseline_text =
        polinom::test_support::ReferenceMemoText(std::vector<std::int32_t>{7}, std::vector<std::int32_t>{-8});
    RequireText(polinom, baseline_text, "baseline");
    RequireRemembered(polinom, kBaselineFirst, kBaselineSecond, "baseline");
    RequireMessages(recorder, {"SetPolinoms", "Addition", "7\r\n-8\r\n", "", ""}, "baseline");

    polinom::TStringList lines;
    for (const auto& line : given.Lines) lines.Add(line);
    polinom.SetPolinoms(&lines);

    Messages expected = {"SetPolinoms", "Addition", given.Text(), AnsiString(kBaselineFirst),
                         AnsiString(kBaselineSecond)};
    if (given.Lines.size() < 2) {
        RequireMessages(recorder, expected, "one line");
        RequireText(polinom, baseline_text, "one line");
        RequireRemembered(polinom, kBaselineFirst, kBaselineSecond, "one line");
        return 0;
    }

    const auto first = reference_model::ParseLine(given.Lines[0], delimiter);
    const auto second = reference_model::ParseLine(given.Lines[1], delimiter);
    const bool parses = first && second;
    if (!parses) expected.emplace_back("Incorrect input!");
    RequireMessages(recorder, expected, "assignment");
    const std::string expected_text =
        parses ? polinom::test_support::ReferenceMemoText(*first, *second) : std::string();
    RequireText(polinom, expected_text, "assignment");
    if (parses) {
        RequireRemembered(polinom, given.Lines[0], given.Lines[1], "assignment");
    } else {
        RequireRemembered(polinom, kBaselineFirst, kBaselineSecond, "assignment");
    }

    // The component's own list given back keeps its lines and recomputes them once more.
    const AnsiString remembered_first = polinom.LastFirstLine();
    const AnsiString remembered_second = polinom.LastSecondLine();
    polinom.SetPolinoms(polinom.Polinoms());
    expected = {"SetPolinoms", "Addition", given.Text(), remembered_first, remembered_second};
    if (!parses) expected.emplace_back("Incorrect input!");
    RequireMessages(recorder, expected, "own list");
    RequireText(polinom, expected_text, "own list");
    RequireRemembered(polinom, remembered_first, remembered_second, "own list");
    return 0;
}
