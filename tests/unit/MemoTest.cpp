#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "LinesOf.h"
#include "polinom/platform/Memo.h"
#include "tests/support/RowName.h"
#include "tests/support/SameText.h"

namespace polinom {
namespace {

struct AppendedLine {
    const char* name;
    std::string before;
    std::string line;
    std::string after;
    std::vector<AnsiString> lines_after;
};

void PrintTo(const AppendedLine& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.before) << " + Add(" << ::testing::PrintToString(row.line) << ")";
}

class MemoLinesAdd : public ::testing::TestWithParam<AppendedLine> {};

TEST_P(MemoLinesAdd, AppendsAsTheLastLine) {
    const AppendedLine& row = GetParam();
    TCustomMemo memo(nullptr);
    memo.SetText(row.before);
    memo.Lines()->Add(row.line);
    EXPECT_EQ(memo.Text(), row.after);
    EXPECT_EQ(LinesOf(*memo.Lines()), row.lines_after);
}

INSTANTIATE_TEST_SUITE_P(
    Appends, MemoLinesAdd,
    ::testing::Values(AppendedLine{"OnEmptyTextLineAndBreak", "", "x", "x\r\n", {"x"}},
                      AppendedLine{"AfterUnfinishedLineBreakFirst", "a", "x", "a\r\nx", {"a", "x"}},
                      AppendedLine{"AfterFinishedLineLineAndBreak", "a\r\n", "x", "a\r\nx\r\n", {"a", "x"}},
                      AppendedLine{"EmptyLineOnEmptyText", "", "", "\r\n", {""}},
                      AppendedLine{"EmptyLineAfterUnfinishedLineOnlyEndsIt", "a", "", "a\r\n", {"a"}},
                      AppendedLine{"EmptyLineAfterFinishedLine", "a\r\n", "", "a\r\n\r\n", {"a", ""}},
                      AppendedLine{"LoneCarriageReturnIsNoLineEnd", "a\r", "x", "a\r\r\nx", {"a\r", "x"}}),
    test_support::RowName());

TEST(MemoLinesAdd, ReturnsIndexOfAVisiblyAddedLine) {
    TCustomMemo memo(nullptr);
    EXPECT_EQ(memo.Lines()->Add("a"), 0);
    EXPECT_EQ(memo.Lines()->Add("b"), 1);
    memo.SetText("a\r\nb");
    EXPECT_EQ(memo.Lines()->Add("c"), 2);
}

TEST(MemoLinesAdd, TwoEmptyLinesAfterUnfinishedLineEndItAndAddAnEmptyLine) {
    TCustomMemo memo(nullptr);
    memo.SetText("caption 1+2*(x^1)");
    memo.Lines()->Add("");
    memo.Lines()->Add("");
    EXPECT_EQ(memo.Text(), "caption 1+2*(x^1)\r\n\r\n");
    EXPECT_EQ(LinesOf(*memo.Lines()), (std::vector<AnsiString>{"caption 1+2*(x^1)", ""}));
}

struct SplitText {
    const char* name;
    std::string text;
    std::vector<AnsiString> lines;
};

void PrintTo(const SplitText& row, std::ostream* os) { *os << ::testing::PrintToString(row.text); }

class MemoLinesRead : public ::testing::TestWithParam<SplitText> {};

TEST_P(MemoLinesRead, CountAndGetFollowCrLf) {
    const SplitText& row = GetParam();
    TCustomMemo memo(nullptr);
    memo.SetText(row.text);
    EXPECT_EQ(memo.Lines()->Count(), static_cast<int>(row.lines.size()));
    EXPECT_EQ(LinesOf(*memo.Lines()), row.lines);
    EXPECT_THROW(memo.Lines()->Get(memo.Lines()->Count()), EStringListError);
    EXPECT_THROW(memo.Lines()->Get(-1), EStringListError);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MemoLinesRead,
    ::testing::Values(SplitText{"EmptyHasNoLines", "", {}}, SplitText{"UnfinishedLine", "a", {"a"}},
                      SplitText{"FinalBreakClosesLastLine", "a\r\n", {"a"}},
                      SplitText{"TwoLines", "a\r\nb", {"a", "b"}}, SplitText{"EmptyLastLine", "a\r\n\r\n", {"a", ""}},
                      SplitText{"BreakOnly", "\r\n", {""}}, SplitText{"LoneLineFeedStaysInsideLine", "a\nb", {"a\nb"}},
                      SplitText{"LoneCarriageReturnStaysInsideLine", "a\rb\r\n", {"a\rb"}}),
    test_support::RowName());

TEST(CustomMemo, TextIsReadBackExactly) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb\nc\r");
    EXPECT_EQ(memo.Text(), "a\r\nb\nc\r");
    EXPECT_EQ(memo.Lines()->Text(), "a\r\nb\nc\r");
    memo.Lines()->SetText("x\r\ny");
    EXPECT_EQ(memo.Text(), "x\r\ny");
    EXPECT_EQ(memo.Lines()->Text(), "x\r\ny");
}

TEST(CustomMemo, ClearEmptiesTheWholeText) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb\r\n");
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.Lines()->Count(), 0);

    memo.SetText("a\r\nb\r\n");
    memo.Lines()->Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.Lines()->Count(), 0);
}

TEST(CustomMemo, AppendTextExtendsTheLastLineWithoutBreak) {
    TCustomMemo memo(nullptr);
    memo.AppendText("caption");
    memo.AppendText(" ");
    memo.AppendText("");
    memo.AppendText("1+2");
    EXPECT_EQ(memo.Text(), "caption 1+2");
    EXPECT_EQ(memo.Lines()->Count(), 1);
}

TEST(CustomMemo, BreakSplitAcrossTwoAppendsCountsOnce) {
    TCustomMemo memo(nullptr);
    memo.AppendText("a\r");
    EXPECT_EQ(memo.Lines()->Count(), 1);
    memo.AppendText("\nb");
    EXPECT_EQ(memo.Text(), "a\r\nb");
    EXPECT_EQ(LinesOf(*memo.Lines()), (std::vector<AnsiString>{"a", "b"}));
}

void AppendInPlace(TCustomMemo& memo, std::string_view piece) {
    memo.AppendInPlace(piece.size(),
                       [piece](std::span<char> room) { std::copy(piece.begin(), piece.end(), room.begin()); });
}

// Every sequence of four appended pieces, each appended either way, must leave the line count
// that the final text has when it is set in one piece.
TEST(CustomMemo, LineCountAfterAppendsMatchesCountOfWholeText) {
    const std::vector<std::string> pieces = {"a", "\r", "\n", "\r\n", "\n\r"};
    const std::size_t n = pieces.size();
    for (std::size_t code = 0; code < n * n * n * n; ++code) {
        for (unsigned in_place = 0; in_place < 16; ++in_place) {
            TCustomMemo appended(nullptr);
            std::string text;
            for (std::size_t rest = code, step = 0; step < 4; ++step, rest /= n) {
                if ((in_place >> step & 1U) != 0) {
                    AppendInPlace(appended, pieces[rest % n]);
                } else {
                    appended.AppendText(pieces[rest % n]);
                }
                text += pieces[rest % n];
            }
            TCustomMemo whole(nullptr);
            whole.SetText(text);
            SCOPED_TRACE(::testing::PrintToString(text) + " in place: " + std::to_string(in_place));
            ASSERT_EQ(appended.Text(), text);
            ASSERT_EQ(appended.Lines()->Count(), whole.Lines()->Count());
        }
    }
}

// A room of megabytes is made ready before it is written: the text before it, which shares its
// first page, and what is written into it must read back unchanged.
TEST(CustomMemo, AppendInPlaceKeepsTheTextAndWhatIsWritten) {
    TCustomMemo memo(nullptr);
    memo.SetText("first line\r\n");
    std::string expected = memo.Text();
    for (const std::size_t size : {std::size_t{1}, std::size_t{5'000'001}}) {
        std::string piece(size, ' ');
        for (std::size_t i = 0; i < size; ++i) piece[i] = static_cast<char>('0' + i % 10);
        AppendInPlace(memo, piece);
        expected += piece;
    }
    EXPECT_SAME_TEXT(memo.Text(), expected);
    EXPECT_EQ(memo.Lines()->Count(), 2);
}

TEST(CustomMemo, AppendInPlaceThatFailsLeavesTheTextAsItWas) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb");
    EXPECT_THROW(memo.AppendInPlace(3,
                                    [](std::span<char> room) {
                                        room[0] = '\r';
                                        throw std::runtime_error("cannot write");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(memo.Text(), "a\r\nb");
    EXPECT_EQ(memo.Lines()->Count(), 2);
}

// A text longer than a string holds (2 GB in a 32-bit program) is out of memory, as a text past
// memory is, not a length error the component would take for bad input; the text stays as it was.
TEST(CustomMemo, RoomPastWhatATextHoldsIsOutOfMemory) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb");
    const std::size_t most = AnsiString().max_size();
    EXPECT_THROW(memo.ReserveText(most + 1), std::bad_alloc);
    bool filled = false;
    EXPECT_THROW(memo.AppendInPlace(most - 3, [&filled](std::span<char>) { filled = true; }), std::bad_alloc);
    EXPECT_FALSE(filled);
    EXPECT_EQ(memo.Text(), "a\r\nb");
    EXPECT_EQ(memo.Lines()->Count(), 2);
}

TEST(CustomMemo, LineCountFollowsReplacedText) {
    TCustomMemo memo(nullptr);
    memo.SetText("a\r\nb\r\nc");
    EXPECT_EQ(memo.Lines()->Count(), 3);
    memo.SetText("a\r\nb");
    EXPECT_EQ(memo.Lines()->Count(), 2);
    memo.SetText("a");
    EXPECT_EQ(memo.Lines()->Count(), 1);
}

TEST(CustomMemo, AssignedLinesEachEndWithBreak) {
    TStringList source;
    source.Add("first");
    source.Add("");
    source.Add("third");
    TCustomMemo memo(nullptr);
    memo.SetText("old");
    memo.Lines()->Assign(&source);
    EXPECT_EQ(memo.Text(), "first\r\n\r\nthird\r\n");
    EXPECT_EQ(LinesOf(*memo.Lines()), (std::vector<AnsiString>{"first", "", "third"}));
}

TEST(CustomMemo, ReadOnlyIsAFlagOfItsOwn) {
    TCustomMemo memo(nullptr);
    EXPECT_FALSE(memo.ReadOnly());
    memo.SetReadOnly(true);
    EXPECT_TRUE(memo.ReadOnly());
    memo.SetText("still writable by the program");
    EXPECT_EQ(memo.Text(), "still writable by the program");
}

}  // namespace
}  // namespace polinom
