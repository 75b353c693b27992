#include "cli/PolinomRun.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/Cp1251Lines.h"
#include "cli/Diagnostics.h"
#include "cli/InputLines.h"
#include "cli/LendingWriter.h"
#include "cli/LineDiagnosis.h"
#include "cli/OutputText.h"
#include "cli/StandardErrorPresenter.h"
#include "cli/StreamWriting.h"
#include "cli/Terminal.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom::cli {
namespace {

// Standard input when no line was given on the command line.
std::error_code LoadLines(const TOptions& options, TStrings& lines) {
    if (!options.Lines.empty()) {
        for (const std::string_view line : options.Lines) lines.Add(Cp1251FromUtf8(line));
        return {};
    }
    // A person at a terminal would otherwise meet a program that waits without a word.
    if (IsTypedAt(stdin)) {
        ReportError("reading two lines of coefficients; type each, then Enter, and end with " +
                    std::string(EndOfTypingKeys()));
    }
    TCp1251LineCollector collector(lines, BytesLeft(stdin));
    return ReadInputLines(stdin, collector);
}

// A Windows console takes characters, not bytes: there --raw shows what the plain output shows.
std::error_code WriteText(const TOptions& options, TLendingWriter& writer, std::string_view text) {
    return options.Raw && !IsConsole(stdout) ? WriteAsItIs(writer, text) : WriteUtf8WithLineFeeds(writer, text);
}

TExitStatus WriteAndReport(const TOptions& options, TLendingWriter& writer, std::string_view text) {
    const std::error_code error = WriteText(options, writer, text);
    if (!error) return kExitSuccess;
    ReportError("cannot write standard output: " + error.message());
    return kExitFailure;
}

// After the component's one message, where and why each of its two lines failed to read.
void ReportRefusedLines(const TPolinom& polinom) {
    for (int index = 0; index < 2; ++index) {
        const AnsiString line = polinom.Polinoms()->Get(index);
        if (const auto diagnostic = DiagnoseLine(line, polinom.Delimiter(), index + 1)) ReportError(*diagnostic);
    }
}

}  // namespace

TExitStatus WriteResult(const TOptions& options, std::string_view memo_text) {
    WidenPipe(stdout);
    TLendingWriter writer(stdout, memo_text.size());
    try {
        const TExitStatus status = WriteAndReport(options, writer, memo_text);
        if (writer.Lent()) EndProcess(status);
        return status;
    } catch (const std::bad_alloc&) {
        if (writer.Lent()) EndProcessWithError("out of memory");
        throw;
    } catch (const std::exception& error) {
        if (writer.Lent()) EndProcessWithError(error.what());
        throw;
    } catch (...) {
        if (writer.Lent()) EndProcessWithError("unexpected failure");
        throw;
    }
}

TExitStatus RunPolinom(const TOptions& options) {
    TStandardErrorPresenter standard_error(options.Trace);
    const TScopedMessagePresenter presenter(standard_error);

    // Built the way the window builds it, so its construction messages run; only this scope owns it.
    TPolinom polinom(nullptr);
    if (options.Delimiter) polinom.SetDelimiter(*options.Delimiter);

    // The lines go straight into the component's own list, which is then assigned to itself: the
    // assignment keeps a list given as its own source as it is, and recomputes as for any other.
    // A list of the front end's own would hold a line of millions of coefficients a second time,
    // and be copied whole into the component's list.
    TStrings& lines = *polinom.Polinoms();
    lines.Clear();
    if (const std::error_code error = LoadLines(options, lines)) {
        ReportError("cannot read standard input: " + error.message());
        return kExitFailure;
    }
    polinom.SetPolinoms(&lines);

    const int line_count = lines.Count();
    if (line_count > 2) {
        ReportError(std::to_string(line_count) + " lines given; only the first two are used");
    }
    if (line_count < 2) {
        ReportError("two polynomial lines are needed, " + std::to_string(line_count) + " given");
        return kExitFailure;
    }
    switch (polinom.LastRecompute()) {
        case TRecomputeOutcome::Written:
            break;
        case TRecomputeOutcome::OutOfMemory:
            // The component has said "Incorrect input!"; the input was not to blame.
            ReportError("out of memory");
            return kExitFailure;
        case TRecomputeOutcome::IncorrectInput:
            ReportRefusedLines(polinom);
            return kExitFailure;
        case TRecomputeOutcome::NotRun:
            return kExitFailure;
    }
    return WriteResult(options, polinom.Text());
}

}  // namespace polinom::cli
