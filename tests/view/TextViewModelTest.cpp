// The text box's model without a window: keys, clicks and drags, double clicks, what a screen
// reader asks of the text, and what a line draws. Every byte is one unit wide, so offsets and
// widths read alike.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FakeWindow.h"
#include "platform/view/TextViewModel.h"

namespace polinom {
namespace {

struct TMoveCase {
    const char* Name;
    std::size_t From;
    std::vector<TCaretMove> Moves;
    bool Extend;
    std::size_t Caret;
    std::string Selected;
};

TEST(TextViewModelTest, KeysMoveTheCaretAndShiftSelects) {
    // Lines: "alpha beta" (0-9), CR LF, "go" (12-13), CR LF, "delta" (16-20).
    const std::string text = "alpha beta\r\ngo\r\ndelta";
    using M = TCaretMove;
    const TMoveCase cases[] = {
        {"right steps over a line break whole", 10, {M::NextCharacter}, false, 12, ""},
        {"left steps back over a line break whole", 12, {M::PreviousCharacter}, false, 10, ""},
        {"right at the end stays", 21, {M::NextCharacter}, false, 21, ""},
        {"left at the start stays", 0, {M::PreviousCharacter}, false, 0, ""},
        {"down keeps the column where the line reaches it", 1, {M::NextLine}, false, 13, ""},
        {"down twice comes back to the column it came from", 8, {M::NextLine, M::NextLine}, false, 21, ""},
        {"up from the first line stays on it", 3, {M::PreviousLine}, false, 3, ""},
        {"down from the last line stays on it", 18, {M::NextLine}, false, 18, ""},
        {"home goes to the line's start", 14, {M::NextCharacter, M::NextCharacter, M::LineStart}, false, 16, ""},
        {"end goes before the line break", 2, {M::LineEnd}, false, 10, ""},
        {"ctrl+end and ctrl+home", 5, {M::TextEnd, M::TextStart}, false, 0, ""},
        {"shift+right selects a character", 0, {M::NextCharacter}, true, 1, "a"},
        {"shift+end selects to the line's end", 6, {M::LineEnd}, true, 10, "beta"},
        {"shift+down selects the line break too", 6, {M::NextLine}, true, 14, "beta\r\ngo"},
        {"shift+ctrl+end selects to the end", 12, {M::TextEnd}, true, 21, "go\r\ndelta"},
        {"shift+left past the anchor selects backwards",
         2,
         {M::PreviousCharacter, M::PreviousCharacter},
         true,
         0,
         "al"},
    };
    for (const TMoveCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TFakeWindow window(text, 100, 3);
        window.Model.MoveCaret({row.From, false}, false);
        for (const TCaretMove move : row.Moves) window.Model.Move(move, row.Extend);
        EXPECT_EQ(window.Model.Caret(), row.Caret);
        EXPECT_EQ(window.Selected(), row.Selected);
    }
}

TEST(TextViewModelTest, AnArrowWithoutShiftEndsASelectionAtItsSide) {
    TFakeWindow window("alpha beta", 100, 3);
    window.Model.Select(2, 7);
    window.Model.Move(TCaretMove::PreviousCharacter, false);
    EXPECT_EQ(window.Model.Caret(), 2U);
    EXPECT_FALSE(window.Model.HasSelection());
    window.Model.Select(7, 2);
    window.Model.Move(TCaretMove::NextCharacter, false);
    EXPECT_EQ(window.Model.Caret(), 7U);
    EXPECT_FALSE(window.Model.HasSelection());
}

TEST(TextViewModelTest, PagesAndScrollingStopWithTheLastLineInView) {
    TFakeWindow window(Lines(20), 100, 5);
    window.Model.Move(TCaretMove::NextPage, false);
    EXPECT_EQ(window.TopLine(), "line 5");
    window.Model.ScrollLines(100);
    // 21 lines, 5 in view: the last five.
    EXPECT_EQ(window.TopLine(), "line 16");
    window.Model.Move(TCaretMove::TextStart, false);
    EXPECT_EQ(window.TopLine(), "line 0");
    window.Model.Move(TCaretMove::TextEnd, false);
    EXPECT_EQ(window.TopLine(), "line 16");
    window.Model.Move(TCaretMove::PreviousPage, false);
    EXPECT_EQ(window.TopLine(), "line 11");
    window.Model.ScrollLines(-100);
    EXPECT_EQ(window.TopLine(), "line 0");
}

TEST(TextViewModelTest, ClicksAndDragsPlaceTheCaretWhereThePointerIs) {
    TFakeWindow window(Lines(20), 100, 5);
    window.Model.ScrollLines(2);
    struct TCase {
        const char* Name;
        int Row;
        float X;
        std::size_t Offset;
    };
    // "line 2" starts at 16; each of the first ten lines takes 8 bytes.
    const TCase cases[] = {
        {"on a character's left half", 0, 1.4F, 17},
        {"on a character's right half", 0, 1.6F, 18},
        {"past the line's end", 1, 50, 24 + 6},
        {"left of the text", 2, -5, 32},
        {"above the text area: the top line's start", -1, 3, 16},
        {"below the lines shown: the last one", 40, 0, 48},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(window.Model.PlaceAt(row.Row, row.X).Offset, row.Offset);
    }
    window.Model.MoveCaret(window.Model.PlaceAt(0, 2), false);
    window.Model.MoveCaret(window.Model.PlaceAt(1, 3), true);
    EXPECT_EQ(window.Selected(), "ne 2\r\nlin");
}

TEST(TextViewModelTest, TheTextAreasHeightSaysWhichRowAPointIsOnAndHowManyShow) {
    TFakeWindow window(Lines(20), 100, 5);
    // 35 pixels of 10-pixel lines: three whole, a fourth in part.
    window.SetHeight(35);
    EXPECT_EQ(window.Model.VisibleLines().size(), 4U);
    EXPECT_EQ(window.Model.FullyVisibleLineCount(), 3);
    struct TCase {
        int Y;
        int Row;
    };
    for (const TCase row : {TCase{-1, -1}, TCase{0, 0}, TCase{9, 0}, TCase{10, 1}, TCase{34, 3}}) {
        SCOPED_TRACE(row.Y);
        EXPECT_EQ(window.Model.RowAt(row.Y), row.Row);
    }
    const TDisplayLine first = window.Model.VisibleLines().front();
    EXPECT_EQ(window.Model.XOf(first, 2), 2.0F);
    // Past what the line draws (its line break), x stays at its end.
    EXPECT_EQ(window.Model.XOf(first, first.End + 2), 6.0F);
}

TEST(TextViewModelTest, ADoubleClickSelectsTheWordOrTheSeparatorBetweenSeparators) {
    struct TCase {
        const char* Name;
        float X;
        std::string Word;
    };
    // Words are cut at blanks, commas and semicolons: "1+2*(x^1)" is one.
    const TCase cases[] = {
        {"a term", 2, "1+2*(x^1)"},
        {"a coefficient between commas", 11.5F, "22"},
        {"just after a word: that word", 9.2F, "1+2*(x^1)"},
        {"a separator between separators", 10.2F, ","},
        {"the last word", 15, "333"},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TFakeWindow window("1+2*(x^1) ,22,333", 100, 3);
        window.Model.SelectWordAt(0, row.X);
        EXPECT_EQ(window.Selected(), row.Word);
    }
}

TEST(TextViewModelTest, AScreenReadersUnitsAndTheirNeighbours) {
    // Wrapped at 10: "alpha " | "beta gamma" breaks as "alpha beta" then "gamma", then "x".
    TFakeWindow window("alpha beta gamma\r\nx", 10, 3);
    struct TCase {
        const char* Name;
        std::size_t Offset;
        TTextUnit Unit;
        TTextRange Range;
        std::size_t Previous;
        std::size_t Next;
    };
    const TCase cases[] = {
        {"a character", 3, TTextUnit::Character, {3, 4}, 2, 4},
        {"a word from its middle", 8, TTextUnit::Word, {6, 10}, 5, 10},
        {"a blank is a word of its own", 5, TTextUnit::Word, {5, 6}, 4, 6},
        {"a display line the wrap cut", 2, TTextUnit::Line, {0, 11}, 0, 11},
        {"a line without its line break", 12, TTextUnit::Line, {11, 16}, 0, 18},
        {"the last line", 18, TTextUnit::Line, {18, 19}, 11, 19},
        {"the whole text", 7, TTextUnit::Whole, {0, 19}, 0, 19},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TTextRange range = window.Model.UnitAt(row.Offset, row.Unit);
        EXPECT_EQ(range.From, row.Range.From);
        EXPECT_EQ(range.To, row.Range.To);
        EXPECT_EQ(window.Model.PreviousUnitOffset(range, row.Unit), row.Previous);
        EXPECT_EQ(window.Model.NextUnitOffset(range, row.Unit), row.Next);
    }
}

TEST(TextViewModelTest, EndOnAWrappedLineStaysAtItsEndNotTheNextLinesStart) {
    TFakeWindow window("abcdefghijklmno", 5, 3);
    window.Model.Move(TCaretMove::NextLine, false);
    window.Model.Move(TCaretMove::LineEnd, false);
    EXPECT_EQ(window.Model.Caret(), 10U);
    const std::vector<TDisplayLine> lines = window.Model.VisibleLines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_TRUE(window.Model.CaretIsOn(lines[1]));
    EXPECT_FALSE(window.Model.CaretIsOn(lines[2]));
    // Home from there goes to the start of the line it stands at the end of.
    window.Model.Move(TCaretMove::LineStart, false);
    EXPECT_EQ(window.Model.Caret(), 5U);
}

TEST(TextViewModelTest, ALineDrawsItsSelectionOnlyWhileShownAndNoBlanksPastTheWidth) {
    TFakeWindow window("ab      cd", 4, 3);
    window.Model.Select(1, 9);
    const TDisplayLine first = window.Model.VisibleLines().front();
    ASSERT_EQ(first.End, 8U);
    const TLineRuns shown = window.Model.RunsOf(first, true);
    EXPECT_EQ(shown.SelectedFrom, 1U);
    // The blanks that hang past the width are not drawn, selected or not.
    EXPECT_EQ(shown.DrawnEnd, 5U);
    EXPECT_EQ(shown.SelectedTo, 5U);
    const TLineRuns unfocused = window.Model.RunsOf(first, false);
    EXPECT_EQ(unfocused.SelectedFrom, unfocused.DrawnEnd);
    EXPECT_EQ(unfocused.SelectedTo, unfocused.DrawnEnd);
}

struct TDrawCase {
    const char* Name;
    std::size_t Line;
    std::size_t SelectFrom;
    std::size_t SelectTo;
    bool Focused;
    // Each run as from, to, selected, x and width.
    std::vector<std::tuple<std::size_t, std::size_t, bool, float, float>> Runs;
};

TEST(TextViewModelTest, ALineIsDrawnInPlacedRunsThatHoldBytes) {
    // Lines "ab      " (0-7), of which "ab   " is drawn, and "cd" (8-9).
    const TDrawCase cases[] = {
        {"nothing selected: one plain run", 0, 0, 0, true, {{0, 5, false, 0, 5}}},
        {"a selection inside: plain, selected, plain",
         0,
         1,
         3,
         true,
         {{0, 1, false, 0, 1}, {1, 3, true, 1, 2}, {3, 5, false, 3, 2}}},
        {"selected from the line's start: no empty run first",
         0,
         0,
         2,
         true,
         {{0, 2, true, 0, 2}, {2, 5, false, 2, 3}}},
        {"selected past the drawn end: no empty run last", 0, 3, 9, true, {{0, 3, false, 0, 3}, {3, 5, true, 3, 2}}},
        {"a selection without the focus is not drawn", 0, 1, 3, false, {{0, 5, false, 0, 5}}},
        {"x counts from the line's own start", 1, 9, 10, true, {{8, 9, false, 0, 1}, {9, 10, true, 1, 1}}},
    };
    for (const TDrawCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TFakeWindow window("ab      cd", 4, 3);
        window.Model.Select(row.SelectFrom, row.SelectTo);
        const std::vector<TDisplayLine> lines = window.Model.VisibleLines();
        ASSERT_EQ(lines.size(), 2U);
        std::vector<std::tuple<std::size_t, std::size_t, bool, float, float>> runs;
        for (const TDrawnRun& run : window.Model.DrawnRunsOf(lines[row.Line], row.Focused))
            runs.emplace_back(run.From, run.To, run.Selected, run.X, run.Width);
        EXPECT_EQ(runs, row.Runs);
    }
}

TEST(TextViewModelTest, AChangedTextKeepsTheViewWhereItsBeginningIsUnchanged) {
    TFakeWindow window(Lines(20), 100, 5);
    window.Model.ScrollLines(3);
    window.Model.Select(25, 30);
    window.Text() += "\r\nmore";
    window.Model.TextChanged(window.Text().size() - 6);
    EXPECT_EQ(window.TopLine(), "line 3");
    EXPECT_EQ(window.Model.SelectionStart(), 25U);
    // A change above the view goes back to the line the change is on.
    window.Text().replace(9, 1, "X");
    window.Model.TextChanged(9);
    EXPECT_EQ(window.TopLine(), "lXne 1");
    EXPECT_FALSE(window.Model.HasSelection());
    // Never between the CR and the LF.
    EXPECT_EQ(window.Model.ValidPosition(7), 6U);
}

}  // namespace
}  // namespace polinom
