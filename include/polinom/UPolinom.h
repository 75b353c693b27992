/// @file
/// TPolinom: a read-only memo that takes two polynomials as lines of delimiter-separated
/// integer coefficients and writes both and their sum into its own text.
#pragma once

#include <memory>

#include "polinom/PolinomExport.h"
#include "polinom/platform/Memo.h"
#include "polinom/platform/StringList.h"

namespace polinom {

struct TTermsLayout;

/// How the last recompute ended. Every failure shows the one message "Incorrect input!"; the
/// outcome tells a program built on the component what the user cannot see.
enum class TRecomputeOutcome {
    /// Fewer than two lines: nothing was recomputed.
    NotRun,
    /// The three lines were written.
    Written,
    /// A line was not usable.
    IncorrectInput,
    /// Memory ran out on the way.
    OutOfMemory,
};

/// The polynomial memo: a read-only memo whose two lines of coefficients (constant term first,
/// apart by the delimiter) are added when they are assigned, and whose text then holds both
/// polynomials and their sum, each on a line of its own after its caption, in terms such as
/// `1+2*(x^1)+3*(x^2)`. Every step is announced through ShowMessage: five messages on
/// construction, "SetPolinoms" and four more on each assignment, "Incorrect input!" for a line
/// that does not read.
class POLINOM_EXPORT TPolinom : public TCustomMemo {
public:
    /// A component owned by AOwner (null: by the program), its list holding the one line "Input
    /// polinoms here" and its text empty; shows its five construction messages.
    explicit TPolinom(TComponent* AOwner);
    ~TPolinom() override;
    /// Its stored properties: the control's geometry, Delimiter, and Polinoms, whose lines a
    /// form description loads into the component's own list without recomputing.
    static const TClassInfo& ClassInfo();

    /// The character between coefficients: ",", unless set.
    char Delimiter() const { return FDelimiterChar; }
    /// Blank, ",", "." or ";"; anything else is refused with a message and "," is taken. Either
    /// way the text is emptied; nothing is recomputed.
    void SetDelimiter(char value);

    /// The component's own list: line 0 is the first polynomial, line 1 the second. Editing it
    /// recomputes nothing; assigning it through SetPolinoms does.
    TStrings* Polinoms() const { return FPolinomLines.get(); }
    /// Copies value's lines and recomputes. A null value raises EAssignError.
    void SetPolinoms(const TStrings* value);

    /// The first line as it stood at the end of the last successful recompute; empty before one.
    const AnsiString& LastFirstLine() const { return *FLastFirstLine; }
    /// The second line as it stood at the end of the last successful recompute.
    const AnsiString& LastSecondLine() const { return *FLastSecondLine; }
    /// How the last recompute ended; NotRun before the first.
    TRecomputeOutcome LastRecompute() const { return FLastRecompute; }

private:
    void Addition();
    // Parses both lines and writes them and their sum; raises when a line is not usable.
    void WriteResult();
    // Appends caption and the polynomial, its terms laid out by LayOutTerms, as one line, then an
    // empty line.
    template <typename TCoefficientList>
    void WritePolinom(const TCoefficientList& coefficients, const AnsiString& caption, const TTermsLayout& layout);
    void EndPolinomLine();

    char FDelimiterChar;
    std::unique_ptr<TStringList> FPolinomLines;
    // Shared with the list they were remembered from: a line of millions of coefficients is kept
    // once, whatever becomes of the list.
    std::shared_ptr<const AnsiString> FLastFirstLine;
    std::shared_ptr<const AnsiString> FLastSecondLine;
    TRecomputeOutcome FLastRecompute = TRecomputeOutcome::NotRun;
};

}  // namespace polinom
