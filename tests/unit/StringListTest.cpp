#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LinesOf.h"
#include "polinom/platform/Memo.h"
#include "polinom/platform/StringList.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

void Fill(TStrings& list, const std::vector<AnsiString>& lines) {
    for (const auto& line : lines) list.Add(line);
}

TEST(StringList, AddAppendsAndReturnsIndex) {
    TStringList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Add("1,2,3"), 0);
    EXPECT_EQ(list.Add(""), 1);
    EXPECT_EQ(list.Add("4,5,6"), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(LinesOf(list), (std::vector<AnsiString>{"1,2,3", "", "4,5,6"}));
    EXPECT_EQ(list[2], "4,5,6");
}

TEST(StringList, TextEndsEveryLineWithCrLf) {
    TStringList list;
    EXPECT_EQ(list.Text(), "");
    Fill(list, {"1,2,3", "4,5,6"});
    EXPECT_EQ(list.Text(), "1,2,3\r\n4,5,6\r\n");
    list.Add("");
    EXPECT_EQ(list.Text(), "1,2,3\r\n4,5,6\r\n\r\n");
}

TEST(StringList, ClearEmptiesTheList) {
    TStringList list;
    Fill(list, {"a", "b"});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");
}

TEST(StringList, IndexOutsideRaisesStringListError) {
    TStringList list;
    EXPECT_THROW(list.Get(0), EStringListError);
    Fill(list, {"a", "b"});
    EXPECT_THROW(list.Get(2), EStringListError);
    EXPECT_THROW(list.Get(-1), EStringListError);
    EXPECT_THROW(list.Line(2), EStringListError);
    EXPECT_THROW(list[-1], EStringListError);
}

TEST(StringListAssign, CopiesLinesAndReplacesOldOnes) {
    TStringList source;
    Fill(source, {"1,2,3", "4,5,6"});
    TStringList target;
    Fill(target, {"old 1", "old 2", "old 3"});
    target.Assign(&source);
    EXPECT_EQ(LinesOf(target), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));

    source.Clear();
    source.Add("changed");
    EXPECT_EQ(LinesOf(target), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
}

TEST(StringListAssign, FromMemoLinesCopiesTheMemoLines) {
    TCustomMemo memo(nullptr);
    memo.SetText("1,2,3\r\n4,5,6");
    TStringList target;
    target.Add("old");
    target.Assign(memo.Lines());
    EXPECT_EQ(LinesOf(target), (std::vector<AnsiString>{"1,2,3", "4,5,6"}));
}

TEST(StringListAssign, NullRaisesAssignErrorAndKeepsLines) {
    TStringList target;
    Fill(target, {"a", "b"});
    EXPECT_THROW(target.Assign(nullptr), EAssignError);
    EXPECT_EQ(LinesOf(target), (std::vector<AnsiString>{"a", "b"}));
}

TEST(StringListAssign, ItselfKeepsItsLines) {
    TStringList list;
    Fill(list, {"a", "", "c"});
    list.Assign(&list);
    EXPECT_EQ(LinesOf(list), (std::vector<AnsiString>{"a", "", "c"}));
}

TEST(StringListAssign, MemoLinesToThemselvesKeepTheText) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb");
    memo.Lines()->Assign(memo.Lines());
    EXPECT_EQ(memo.Text(), "a\r\nb");
}

struct SplitText {
    const char* name;
    std::string text;
    std::vector<AnsiString> lines;
};

void PrintTo(const SplitText& row, std::ostream* os) { *os << ::testing::PrintToString(row.text); }

class StringListSetText : public ::testing::TestWithParam<SplitText> {};

TEST_P(StringListSetText, SplitsAtAnyLineEnd) {
    const SplitText& row = GetParam();
    TStringList list;
    list.Add("old");
    list.SetText(row.text);
    EXPECT_EQ(LinesOf(list), row.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, StringListSetText,
                         ::testing::Values(SplitText{"EmptyGivesNoLines", "", {}}, SplitText{"NoLineEnd", "a", {"a"}},
                                           SplitText{"CrLf", "a\r\nb", {"a", "b"}}, SplitText{"Lf", "a\nb", {"a", "b"}},
                                           SplitText{"Cr", "a\rb", {"a", "b"}},
                                           SplitText{"MixedLineEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                                           SplitText{"FinalLineEndOpensNoLine", "a\r\n", {"a"}},
                                           SplitText{"LineEndOnlyGivesOneEmptyLine", "\r\n", {""}},
                                           SplitText{"EmptyLineBetween", "a\r\n\r\nb", {"a", "", "b"}},
                                           SplitText{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                                           SplitText{"CrCrLfIsTwoLineEnds", "a\r\r\nb", {"a", "", "b"}}),
                         test_support::RowName());

TEST(StringList, TextOfSetTextRoundTrips) {
    TStringList list;
    list.SetText("1,2,3\r\n\r\n4,5,6\r\n");
    EXPECT_EQ(list.Text(), "1,2,3\r\n\r\n4,5,6\r\n");
}

// A line kept by someone else stays what it was, whatever becomes of the list afterwards.
TEST(StringList, ASharedLineOutlivesItsList) {
    auto list = std::make_unique<TStringList>();
    list->Add(std::string(1 << 20, '7'));
    const std::shared_ptr<const AnsiString> kept = list->SharedLine(0);
    EXPECT_EQ(kept.get(), &list->Line(0)) << "a copy, not the line itself";
    list->Clear();
    list->Add("other");
    list.reset();
    EXPECT_EQ(*kept, std::string(1 << 20, '7'));
}

}  // namespace
}  // namespace polinom
