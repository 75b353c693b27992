// A form description that cannot be read: every error the reader raises, word for word, with
// the line it names. The description is read into a form of a class of its own, with no window
// system: the reader needs none.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RecordingPresenter.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/FormReader.h"
#include "polinom/platform/Forms.h"
#include "tests/support/ProbeForm.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

using test_support::TProbeForm;

// The error ReadForm raises for description, or "no error".
std::string ReadError(TForm& form, const std::string& description) {
    try {
        ReadForm(form, description, "TPROBEFORM");
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "no error";
}

struct TBadDescription {
    const char* name;
    std::string description;
    const char* error;
};

void PrintTo(const TBadDescription& row, std::ostream* os) { *os << ::testing::PrintToString(row.description); }

class ReadFormRefuses : public ::testing::TestWithParam<TBadDescription>, protected RecordingPresenterFixture {
protected:
    ReadFormRefuses() { static_cast<void>(TProbeForm::ClassInfo()); }
};

TEST_P(ReadFormRefuses, NamingTheLineAndWhatIsWrong) {
    TProbeForm form(nullptr);
    EXPECT_EQ(ReadError(form, GetParam().description), GetParam().error);
}

// Objects nested one level deeper than the reader takes, each on a line of its own.
std::string NestedTooDeeply() {
    std::string text = "object Probe: TProbeForm\n";
    for (int depth = 1; depth <= 65; ++depth) text += "object Inner" + std::to_string(depth) + ": TPolinom\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Text, ReadFormRefuses,
    ::testing::Values(
        TBadDescription{"Empty", "", "TPROBEFORM line 1: 'object' expected"},
        TBadDescription{"NotAnObject", "thing Probe: TProbeForm\nend\n", "TPROBEFORM line 1: 'object' expected"},
        TBadDescription{"NoObjectName", "object : TProbeForm\nend\n", "TPROBEFORM line 1: object name expected"},
        TBadDescription{"NoColon", "object Probe TProbeForm\nend\n", "TPROBEFORM line 1: ':' expected"},
        TBadDescription{"NoClassName", "object Probe: 5\nend\n", "TPROBEFORM line 1: class name expected"},
        TBadDescription{"NoFinalEnd", "object Probe: TProbeForm\n  Left = 1\n",
                        "TPROBEFORM line 3: 'end' of Probe expected"},
        TBadDescription{"TextAfterTheLastEnd", "object Probe: TProbeForm\nend\nend\n",
                        "TPROBEFORM line 3: text after the last 'end'"},
        TBadDescription{"NestedTooDeeply", NestedTooDeeply(), "TPROBEFORM line 66: objects nested too deeply"},
        TBadDescription{"NoPropertyName", "object Probe: TProbeForm\n  = 5\nend\n",
                        "TPROBEFORM line 2: property name expected"},
        TBadDescription{"DanglingDot", "object Probe: TProbeForm\n  Font. = 5\nend\n",
                        "TPROBEFORM line 2: property name after '.' expected"},
        TBadDescription{"NoEquals", "object Probe: TProbeForm\n  Left 10\nend\n", "TPROBEFORM line 2: '=' expected"},
        TBadDescription{"NoValue", "object Probe: TProbeForm\n  Left = ;\nend\n", "TPROBEFORM line 2: value expected"},
        TBadDescription{"UnterminatedString", "object Probe: TProbeForm\n  Caption = 'Pro\nbe'\nend\n",
                        "TPROBEFORM line 2: unterminated string"},
        TBadDescription{"IntegerOutOfRange", "object Probe: TProbeForm\n  Left = 9223372036854775808\nend\n",
                        "TPROBEFORM line 2: integer out of range"},
        TBadDescription{"HexIntegerOutOfRange", "object Probe: TProbeForm\n  Left = $10000000000000000\nend\n",
                        "TPROBEFORM line 2: integer out of range"},
        TBadDescription{"LoneMinus", "object Probe: TProbeForm\n  Left = -\nend\n",
                        "TPROBEFORM line 2: digits expected"},
        TBadDescription{"IntegerThenLetters", "object Probe: TProbeForm\n  Left = 12ab\nend\n",
                        "TPROBEFORM line 2: invalid integer"},
        TBadDescription{"EmptySetMember", "object Probe: TProbeForm\n  Font.Style = [,]\nend\n",
                        "TPROBEFORM line 2: set member expected"},
        // The line is the one where the reader finds what it expected missing, not the one it
        // was opened on.
        TBadDescription{"UnclosedSet", "object Probe: TProbeForm\n  Font.Style = [fsBold\nend\n",
                        "TPROBEFORM line 3: ']' expected"},
        TBadDescription{"UnclosedList", "object Probe: TProbeForm\n  Caption = ('a'\n  'b'\nend\n",
                        "TPROBEFORM line 4: ')' expected"}),
    test_support::RowName());

INSTANTIATE_TEST_SUITE_P(
    Objects, ReadFormRefuses,
    ::testing::Values(
        TBadDescription{"WrongFormClass", "object Probe: TForm\nend\n",
                        "TPROBEFORM line 1: object Probe is of class TForm, the form is a TProbeForm"},
        TBadDescription{"UnknownClass",
                        "object Probe: TProbeForm\n  Caption = 'Probe'\n  object Thing1: TThing\n  end\nend\n",
                        "TPROBEFORM line 3: unknown class TThing of object Thing1"},
        TBadDescription{"SecondObjectOfTheSameName",
                        "object Probe: TProbeForm\n  object Polinom1: TPolinom\n  end\n  object Polinom1: TPolinom\n"
                        "  end\nend\n",
                        "TPROBEFORM line 4: a second object named Polinom1"},
        TBadDescription{"FieldCannotHoldTheObject",
                        "object Probe: TProbeForm\n  object Polinom1: TCustomMemo\n  end\nend\n",
                        "TPROBEFORM line 2: field Polinom1 of TProbeForm cannot hold a TCustomMemo"},
        TBadDescription{
            "UnknownProperty",
            "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ','\n    Colour = clRed\n"
            "  end\nend\n",
            "TPROBEFORM line 4: unknown property Colour of Polinom1: TPolinom"},
        TBadDescription{"ValueOfTheWrongKind",
                        "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ','\n    Left = 'far'\n"
                        "  end\nend\n",
                        "TPROBEFORM line 4: Polinom1.Left: invalid value 'far' (integer expected)"},
        TBadDescription{"ValuePastThePropertysRange",
                        "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Left = 4294967296\n  end\nend\n",
                        "TPROBEFORM line 3: Polinom1.Left: invalid value 4294967296 (integer out of range)"},
        TBadDescription{"CaptionThatIsNoString", "object Probe: TProbeForm\n  Caption = 5\nend\n",
                        "TPROBEFORM line 2: Probe.Caption: invalid value 5 (string expected)"},
        TBadDescription{"DelimiterOfTwoCharacters",
                        "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Delimiter = ',;'\n  end\nend\n",
                        "TPROBEFORM line 3: Polinom1.Delimiter: invalid value ',;' (one character expected)"},
        TBadDescription{"PolinomsThatAreNoList",
                        "object Probe: TProbeForm\n  object Polinom1: TPolinom\n    Polinoms = '1,2,3'\n  end\nend\n",
                        "TPROBEFORM line 3: Polinom1.Polinoms: invalid value '1,2,3' (list of lines expected)"},
        TBadDescription{"UnknownColourName", "object Probe: TProbeForm\n  Color = clChartreuse\nend\n",
                        "TPROBEFORM line 2: Probe.Color: invalid value clChartreuse (unknown identifier "
                        "'clChartreuse')"},
        TBadDescription{"FontStyleThatIsNoSet", "object Probe: TProbeForm\n  Font.Style = fsBold\nend\n",
                        "TPROBEFORM line 2: Probe.Font.Style: invalid value fsBold (set expected)"}),
    test_support::RowName());

class TUnregisteredForm : public TForm {
public:
    using TForm::TForm;
};

TEST(ReadForm, RefusesAFormOfAnUnregisteredClass) {
    TUnregisteredForm form(nullptr);
    EXPECT_EQ(ReadError(form, "object Probe: TUnregisteredForm\nend\n"),
              "TPROBEFORM: the form's class is not registered");
}

// A form class whose description was never compiled into the program.
TEST(ReadFormResource, RefusesAClassWithoutDescription) {
    TProbeForm form(nullptr);
    try {
        ReadFormResource(form, TProbeForm::ClassInfo());
        ADD_FAILURE() << "no error";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), "resource TPROBEFORM not found");
    }
}

}  // namespace
}  // namespace polinom
