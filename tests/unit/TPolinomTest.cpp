#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "LinesOf.h"
#include "RecordingPresenter.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Memo.h"
#include "polinom/platform/StringList.h"
#include "tests/support/ConstructionMessages.h"

namespace polinom {
namespace {

using MessageList = std::vector<AnsiString>;

const AnsiString kExampleText = Cp1251FromUtf8(
    "Полином 1: 1+2*(x^1)+3*(x^2)\r\n"
    "\r\n"
    "Полином 2: 4+5*(x^1)+6*(x^2)\r\n"
    "\r\n"
    "Результат:  5+7*(x^1)+9*(x^2)\r\n"
    "\r\n");

const AnsiString kDelimiterMessage = "Delimiter must be: , . ; space ";

class TPolinomTest : public ::testing::Test, protected RecordingPresenterFixture {
protected:
    void Assign(const std::vector<AnsiString>& lines) {
        TStringList source;
        for (const auto& line : lines) source.Add(line);
        Polinom1.SetPolinoms(&source);
    }

    // The example assigned once, with the messages of construction and assignment forgotten.
    void AssignExample() {
        Assign({"1,2,3", "4,5,6"});
        ASSERT_EQ(Polinom1.Text(), kExampleText);
        ForgetMessages();
    }

    TPolinom Polinom1{nullptr};
};

TEST_F(TPolinomTest, ConstructionShowsFiveMessagesAndLeavesTextEmpty) {
    EXPECT_EQ(Messages(), test_support::kConstructionMessages);
    EXPECT_EQ(Polinom1.Text(), "");
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"Input polinoms here"}));
    EXPECT_EQ(Polinom1.LastFirstLine(), "");
    EXPECT_EQ(Polinom1.LastSecondLine(), "");
}

TEST_F(TPolinomTest, ConstructionSetsReadOnlySizeAndComma) {
    EXPECT_TRUE(Polinom1.ReadOnly());
    EXPECT_EQ(Polinom1.Width(), 340);
    EXPECT_EQ(Polinom1.Height(), 80);
    EXPECT_EQ(Polinom1.Delimiter(), ',');
}

TEST_F(TPolinomTest, FirstAssignmentWritesBothPolinomsAndTheirSum) {
    ForgetMessages();
    Assign({"1,2,3", "4,5,6"});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "", ""}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    EXPECT_EQ(LinesOf(*Polinom1.Lines()),
              (std::vector<AnsiString>{Cp1251FromUtf8("Полином 1: 1+2*(x^1)+3*(x^2)"), "",
                                       Cp1251FromUtf8("Полином 2: 4+5*(x^1)+6*(x^2)"), "",
                                       Cp1251FromUtf8("Результат:  5+7*(x^1)+9*(x^2)"), ""}));
    EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
    EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
}

// The list's whole text, which can run to tens of megabytes, is the one message built only when
// the presenter shows it.
TEST(TPolinomBuiltMessages, ListTextIsBuiltOnlyWhenShown) {
    class TUnbuiltPresenter : public TRecordingPresenter {
    public:
        void ShowBuiltMessage(const std::function<AnsiString()>& /*build*/) override {
            Messages.emplace_back("<unbuilt>");
        }
    } presenter;
    const TScopedMessagePresenter scope(presenter);
    TPolinom polinom(nullptr);
    TStringList lines;
    lines.Add("1,2,3");
    lines.Add("4,5,6");
    polinom.SetPolinoms(&lines);
    EXPECT_EQ(presenter.Messages, (MessageList{"Constustor", "Addition", "<unbuilt>", "", "", "SetPolinoms", "Addition",
                                               "<unbuilt>", "", ""}));
    EXPECT_EQ(polinom.Text(), kExampleText);
}

TEST_F(TPolinomTest, AssignmentCopiesTheLines) {
    TStringList source;
    source.Add("1,2,3");
    source.Add("4,5,6");
    Polinom1.SetPolinoms(&source);
    source.Clear();
    source.Add("changed");
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
}

TEST_F(TPolinomTest, AssignmentFromMemoLinesReadsTheirLines) {
    TCustomMemo memo(nullptr);
    memo.SetText("1,2,3\r\n4,5,6");
    ForgetMessages();
    Polinom1.SetPolinoms(memo.Lines());
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "", ""}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
}

TEST_F(TPolinomTest, RepeatedAssignmentShowsRememberedLinesFourthAndFifth) {
    AssignExample();
    Assign({"1,2,3", "4,5,6"});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "1,2,3", "4,5,6"}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
}

TEST_F(TPolinomTest, OneLineShowsMessagesOnlyAndKeepsEarlierText) {
    AssignExample();
    Assign({"7,8"});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "7,8\r\n", "1,2,3", "4,5,6"}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"7,8"}));
    EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
    EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
}

TEST_F(TPolinomTest, NoLinesShowsMessagesOnlyAndKeepsEarlierText) {
    AssignExample();
    Assign({});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "", "1,2,3", "4,5,6"}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
}

TEST_F(TPolinomTest, ThirdLineShowsInListTextAndIsOtherwiseIgnored) {
    ForgetMessages();
    Assign({"1,2,3", "4,5,6", "not a polinom"});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\nnot a polinom\r\n", "", ""}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    EXPECT_EQ(Polinom1.Polinoms()->Count(), 3);
    EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
    EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
}

TEST_F(TPolinomTest, FailingLineEmptiesTextAndKeepsRememberedLines) {
    Assign({"7", "8"});
    ASSERT_EQ(Polinom1.LastFirstLine(), "7");
    ForgetMessages();
    Assign({"1,2,3", "4,x"});
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,x\r\n", "7", "8", "Incorrect input!"}));
    EXPECT_EQ(Polinom1.Text(), "");
    EXPECT_EQ(Polinom1.LastFirstLine(), "7");
    EXPECT_EQ(Polinom1.LastSecondLine(), "8");
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1,2,3", "4,x"}));
}

TEST_F(TPolinomTest, EitherFailingLineGivesOneMessageAndEmptyText) {
    const std::vector<std::vector<AnsiString>> failing = {{"x", "4,5,6"}, {"1,2,3", ""},       {"", "1"},
                                                          {"1,2,", "3"},  {"1", "2147483648"}, {"-2147483648", "1"}};
    for (const auto& lines : failing) {
        SCOPED_TRACE(lines[0] + " / " + lines[1]);
        AssignExample();
        Assign(lines);
        ASSERT_EQ(Messages().size(), 6U);
        EXPECT_EQ(Messages().back(), "Incorrect input!");
        EXPECT_EQ(Polinom1.Text(), "");
        EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
        EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
    }
}

TEST_F(TPolinomTest, SumPastThirtyTwoBitsIsWrittenExactly) {
    ForgetMessages();
    Assign({"2147483647", "1"});
    EXPECT_EQ(Polinom1.Text(), Cp1251FromUtf8("Полином 1: 2147483647\r\n\r\n"
                                              "Полином 2: 1\r\n\r\n"
                                              "Результат:  2147483648\r\n\r\n"));
    Assign({"--2147483648", "-1"});
    EXPECT_EQ(Polinom1.Text(), Cp1251FromUtf8("Полином 1: -2147483648\r\n\r\n"
                                              "Полином 2: -1\r\n\r\n"
                                              "Результат:  -2147483649\r\n\r\n"));
    EXPECT_EQ(Messages().size(), 10U);
}

TEST_F(TPolinomTest, AllowedDelimiterIsStoredSilentlyAndEmptiesText) {
    for (const char delimiter : {' ', '.', ';', ','}) {
        SCOPED_TRACE(::testing::PrintToString(delimiter));
        AssignExample();
        Polinom1.SetDelimiter(delimiter);
        EXPECT_EQ(Messages(), MessageList{});
        EXPECT_EQ(Polinom1.Delimiter(), delimiter);
        EXPECT_EQ(Polinom1.Text(), "");
        EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
        EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
        EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
        Polinom1.SetDelimiter(',');
    }
}

TEST_F(TPolinomTest, FullStopDelimiterSplitsTheNextRecompute) {
    Polinom1.SetDelimiter('.');
    Assign({"1.2.3", "4.5.6"});
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    ForgetMessages();
    Assign({"1,2,3", "4,5,6"});
    EXPECT_EQ(Messages().back(), "Incorrect input!");
    EXPECT_EQ(Polinom1.Text(), "");
}

TEST_F(TPolinomTest, RefusedDelimiterShowsMessageFallsBackToCommaAndEmptiesText) {
    for (const char delimiter : {'x', '\t', '\0', '-', '0', ':', '\xC0'}) {
        SCOPED_TRACE(::testing::PrintToString(delimiter));
        Polinom1.SetDelimiter(';');
        Assign({"1;2;3", "4;5;6"});
        ASSERT_EQ(Polinom1.Text(), kExampleText);
        ForgetMessages();
        Polinom1.SetDelimiter(delimiter);
        EXPECT_EQ(Messages(), MessageList{kDelimiterMessage});
        EXPECT_EQ(Polinom1.Delimiter(), ',');
        EXPECT_EQ(Polinom1.Text(), "");
        EXPECT_EQ(Polinom1.LastFirstLine(), "1;2;3");
    }
}

TEST_F(TPolinomTest, EditingThroughReturnedListNeitherRecomputesNorShowsMessages) {
    AssignExample();
    TStrings* lines = Polinom1.Polinoms();
    EXPECT_EQ(lines, Polinom1.Polinoms());
    lines->Add("7,8,9");
    lines->Clear();
    lines->Add("1");
    lines->Add("2");
    EXPECT_EQ(Messages(), MessageList{});
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1", "2"}));
    EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
}

TEST_F(TPolinomTest, NullListRaisesAssignErrorAfterMessageAndChangesNothing) {
    AssignExample();
    EXPECT_THROW(Polinom1.SetPolinoms(nullptr), EAssignError);
    EXPECT_EQ(Messages(), MessageList{"SetPolinoms"});
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
    EXPECT_EQ(Polinom1.LastFirstLine(), "1,2,3");
    EXPECT_EQ(Polinom1.LastSecondLine(), "4,5,6");
}

TEST_F(TPolinomTest, OwnListAssignedKeepsEditedLinesAndRecomputesThem) {
    AssignExample();
    Polinom1.Polinoms()->Clear();
    Polinom1.Polinoms()->Add("1");
    Polinom1.Polinoms()->Add("-2,3");
    Polinom1.SetPolinoms(Polinom1.Polinoms());
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1\r\n-2,3\r\n", "1,2,3", "4,5,6"}));
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1", "-2,3"}));
    EXPECT_EQ(Polinom1.Text(), Cp1251FromUtf8("Полином 1: 1\r\n\r\n"
                                              "Полином 2: -2+3*(x^1)\r\n\r\n"
                                              "Результат:  -1+3*(x^1)\r\n\r\n"));
    EXPECT_EQ(Polinom1.LastFirstLine(), "1");
    EXPECT_EQ(Polinom1.LastSecondLine(), "-2,3");
}

TEST_F(TPolinomTest, OwnListAssignedUnchangedRecomputesTheSameText) {
    AssignExample();
    Polinom1.SetPolinoms(Polinom1.Polinoms());
    EXPECT_EQ(Messages(), (MessageList{"SetPolinoms", "Addition", "1,2,3\r\n4,5,6\r\n", "1,2,3", "4,5,6"}));
    EXPECT_EQ(LinesOf(*Polinom1.Polinoms()), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
    EXPECT_EQ(Polinom1.Text(), kExampleText);
}

}  // namespace
}  // namespace polinom
