#include "polinom/UPolinom.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "component/CoefficientSum.h"
#include "component/Coefficients.h"
#include "component/LineWriter.h"
#include "component/ParseCoefficients.h"
#include "component/PolinomTextSize.h"
#include "platform/PropertyWriters.h"
#include "polinom/PolinomMessages.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Dialogs.h"

namespace polinom {
namespace {

struct TCaptions {
    AnsiString First;
    AnsiString Second;
    AnsiString Result;
};

// Code page 1251 text, like every string of the component.
const TCaptions& Captions() {
    static const TCaptions captions{Cp1251FromUtf8("Полином 1:"), Cp1251FromUtf8("Полином 2:"),
                                    Cp1251FromUtf8("Результат: ")};
    return captions;
}

bool IsAllowedDelimiter(char value) { return value == ' ' || value == ',' || value == '.' || value == ';'; }

}  // namespace

TPolinom::TPolinom(TComponent* AOwner)
    : TCustomMemo(AOwner), FLastFirstLine(std::make_shared<const AnsiString>()), FLastSecondLine(FLastFirstLine) {
    SetHeight(80);
    SetWidth(340);
    FDelimiterChar = ',';  // straight into the field: no message and no emptying of the text
    FPolinomLines = std::make_unique<TStringList>();
    FPolinomLines->Clear();
    FPolinomLines->Add("Input polinoms here");
    SetReadOnly(true);
    ShowMessage("Constustor");
    Addition();
}

TPolinom::~TPolinom() { FPolinomLines.reset(); }

void TPolinom::SetDelimiter(char value) {
    if (IsAllowedDelimiter(value)) {
        FDelimiterChar = value;
    } else {
        ShowMessage(AnsiString(kDelimiterMessage));
        FDelimiterChar = ',';
    }
    Clear();
}

void TPolinom::SetPolinoms(const TStrings* value) {
    ShowMessage("SetPolinoms");
    FPolinomLines->Assign(value);
    Addition();
}

void TPolinom::Addition() {
    ShowMessage("Addition");
    ShowBuiltMessage([this] { return FPolinomLines->Text(); });
    ShowMessage(*FLastFirstLine);
    ShowMessage(*FLastSecondLine);
    FLastRecompute = TRecomputeOutcome::NotRun;
    if (FPolinomLines->Count() < 2) return;
    try {
        Lines()->Clear();
        WriteResult();
        FLastFirstLine = FPolinomLines->SharedLine(0);
        FLastSecondLine = FPolinomLines->SharedLine(1);
        FLastRecompute = TRecomputeOutcome::Written;
    } catch (const std::bad_alloc&) {
        FLastRecompute = TRecomputeOutcome::OutOfMemory;
        ShowMessage(AnsiString(kIncorrectInputMessage));
    } catch (...) {
        // Whatever failed, the user learns only that the input was not usable.
        FLastRecompute = TRecomputeOutcome::IncorrectInput;
        ShowMessage(AnsiString(kIncorrectInputMessage));
    }
}

void TPolinom::WriteResult() {
    // Both lines are parsed before anything is written: a line that fails leaves the text empty.
    const auto [first, second] = ParseCoefficientPair(FPolinomLines->Line(0), FPolinomLines->Line(1), FDelimiterChar);
    const std::span<const std::int32_t> first_terms(first);
    const std::span<const std::int32_t> second_terms(second);
    const TCoefficientSum sum(first, second);
    // Every line is sized before anything is written, and the text given room for exactly the
    // three lines: a text of millions of terms is then never moved to a larger buffer while it is
    // written, and no room is taken that is not written; the room is written once, by the terms.
    const TTermsLayout first_layout = LayOutTerms(first_terms);
    const TTermsLayout second_layout = LayOutTerms(second_terms);
    const TTermsLayout sum_layout = LayOutTerms(sum);
    ReserveText(AddSizes(AddSizes(PolinomLineSize(first_layout.Size(), Captions().First.size()),
                                  PolinomLineSize(second_layout.Size(), Captions().Second.size())),
                         PolinomLineSize(sum_layout.Size(), Captions().Result.size())));
    WritePolinom(first_terms, Captions().First, first_layout);
    WritePolinom(second_terms, Captions().Second, second_layout);
    WritePolinom(sum, Captions().Result, sum_layout);
}

template <typename TCoefficientList>
void TPolinom::WritePolinom(const TCoefficientList& coefficients, const AnsiString& caption,
                            const TTermsLayout& layout) {
    WritePolinomLine(coefficients, caption, layout, static_cast<TCustomMemo&>(*this));
    EndPolinomLine();
}

// Two empty lines: the first ends the polynomial's line, the second adds the empty line after it.
void TPolinom::EndPolinomLine() {
    Lines()->Add("");
    Lines()->Add("");
}

const TClassInfo& TPolinom::ClassInfo() {
    static const TClassInfo info("TPolinom", typeid(TPolinom), &TCustomMemo::ClassInfo(), ComponentFactory<TPolinom>(),
                                 [](TClassInfo& cls) {
                                     cls.Property("Delimiter", CharacterProperty(&TPolinom::SetDelimiter))
                                         .Property("Polinoms", LinesProperty(&TPolinom::Polinoms));
                                 });
    return info;
}

}  // namespace polinom
