#include "component/UPolinom.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "platform/CodePage1251.h"
#include "component/CoefficientSum.h"
#include "platform/Dialogs.h"
#include "component/LineWriter.h"
#include "component/PolinomMessages.h"
#include "component/PolinomTextSize.h"
#include "platform/PropertyWriters.h"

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

TPolinom::TPolinom(TComponent* AOwner) : TCustomMemo(AOwner) {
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
    ShowMessage(FLastFirstLine);
    ShowMessage(FLastSecondLine);
    FLastRecompute = TRecomputeOutcome::NotRun;
    if (FPolinomLines->Count() < 2) return;
    try {
        Lines()->Clear();
        // The coefficients are freed when WriteResult returns: the remembered lines reuse their memory.
        WriteResult();
        FLastFirstLine = FPolinomLines->Line(0);
        FLastSecondLine = FPolinomLines->Line(1);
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
    // Room for the three lines at their widest: a text of millions of terms is then never
    // moved to a larger buffer while it is written, nor its memory touched twice.
    const std::size_t sum_count = std::max(first.size(), second.size());
    ReserveText(WidestPolinomText<std::int32_t>(first.size(), Captions().First.size()) +
                WidestPolinomText<std::int32_t>(second.size(), Captions().Second.size()) +
                WidestPolinomText<std::int64_t>(sum_count, Captions().Result.size()));
    WritePolinom(std::span<const std::int32_t>(first), Captions().First);
    WritePolinom(std::span<const std::int32_t>(second), Captions().Second);
    WritePolinom(TCoefficientSum(first, second), Captions().Result);
}

template <typename TCoefficientList>
void TPolinom::WritePolinom(const TCoefficientList& coefficients, const AnsiString& caption) {
    WritePolinomLine(coefficients, caption, static_cast<TCustomMemo&>(*this));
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
