// The wrap at a width, worked out piecemeal: exact cuts on small texts, the same answers and line
// numbers whatever order the questions come in and whatever part of the text changes, and no
// more of a huge text wrapped than a question needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/view/WrapLayout.h"

namespace polinom {
namespace {

TWrapLayout::TAdvances Uniform() {
    TWrapLayout::TAdvances advances;
    advances.fill(1.0F);
    return advances;
}

// Narrow and wide bytes, so that whether the byte after a cut fits decides where the cut goes.
TWrapLayout::TAdvances Mixed() {
    TWrapLayout::TAdvances advances;
    for (std::size_t byte = 0; byte < advances.size(); ++byte) advances[byte] = 1.0F + static_cast<float>(byte % 3);
    return advances;
}

std::vector<std::string> AllLines(const std::string& text, float width) {
    TWrapLayout layout;
    layout.SetText(&text);
    layout.SetMetrics(Uniform(), width);
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const TDisplayLine line = layout.LineAt(start);
        lines.push_back(text.substr(line.Start, line.End - line.Start));
        if (line.Last) return lines;
        start = line.Next;
    }
}

struct TWrapCase {
    const char* Name;
    std::string Text;
    float Width;
    std::vector<std::string> Lines;
};

TEST(WrapLayoutTest, CutsLinesWhereATextBoxWould) {
    const TWrapCase cases[] = {
        {"a term that does not fit goes to the next line", "1+2*(x^1)+3*(x^2)", 10, {"1+2*(x^1)", "+3*(x^2)"}},
        {"the blank after a caption hangs at the end of its line", "ab cd", 2, {"ab ", "cd"}},
        {"a word longer than the line is cut between characters", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"the comma of a coefficient line is a place to cut", "1,22,333", 5, {"1,22,", "333"}},
        {"CR LF ends a line and is not shown", "ab\r\ncd", 10, {"ab", "cd"}},
        {"a text ending in CR LF has an empty last line", "ab\r\n", 10, {"ab", ""}},
        {"an empty line between two blocks", "a\r\n\r\nb", 10, {"a", "", "b"}},
        {"an empty text is one empty line", "", 10, {""}},
        {"a line that fills the width exactly stays whole", "abcd", 4, {"abcd"}},
        {"every line holds at least one character", "abc", 0.5F, {"a", "b", "c"}},
    };
    for (const TWrapCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(AllLines(row.Text, row.Width), row.Lines);
    }
}

// A coefficient-like text: terms, blanks, separators and line breaks.
std::string RandomText(std::mt19937& random, std::size_t pieces) {
    static const char* const kPieces[] = {"+12*(x^3)", "-7*(x^10)", "456", " ", "\r\n", ",", "Wide", "ab;", "\r\n\r\n"};
    std::string text;
    for (std::size_t i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
    return text;
}

// Every display line start of the text, found from the top.
std::vector<std::size_t> StartsFromTheTop(const std::string& text, float width) {
    TWrapLayout layout;
    layout.SetText(&text);
    layout.SetMetrics(Mixed(), width);
    std::vector<std::size_t> starts{0};
    for (TDisplayLine line = layout.LineAt(0); !line.Last; line = layout.LineAt(line.Next)) starts.push_back(line.Next);
    return starts;
}

void ExpectSameWrap(TWrapLayout& layout, const std::string& text, float width, std::mt19937& random) {
    const std::vector<std::size_t> starts = StartsFromTheTop(text, width);
    // Questions in random order, so that they start from whatever checkpoints earlier ones left.
    for (int question = 0; question < 200; ++question) {
        const std::size_t offset = random() % (text.size() + 1);
        const std::size_t expected = *(std::upper_bound(starts.begin(), starts.end(), offset) - 1);
        ASSERT_EQ(layout.StartOfLineContaining(offset), expected) << "offset " << offset;
        const auto line = std::lower_bound(starts.begin(), starts.end(), expected);
        if (line != starts.begin()) {
            ASSERT_EQ(layout.PreviousStart(expected), *(line - 1)) << "before " << expected;
        }
    }
}

TEST(WrapLayoutTest, AnswersAsAWrapFromTheTopInAnyOrder) {
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        const std::string text = RandomText(random, 300);
        const float width = 5.0F + static_cast<float>(random() % 40);
        TWrapLayout layout;
        layout.SetText(&text);
        layout.SetMetrics(Mixed(), width);
        ExpectSameWrap(layout, text, width, random);
    }
}

TEST(WrapLayoutTest, ForgetsWhatAChangedTailDecidedAndNothingElse) {
    std::mt19937 random(2);
    for (int round = 0; round < 100; ++round) {
        std::string text = RandomText(random, 200);
        const float width = 5.0F + static_cast<float>(random() % 40);
        TWrapLayout layout;
        layout.SetText(&text);
        layout.SetMetrics(Mixed(), width);
        for (int question = 0; question < 50; ++question) layout.StartOfLineContaining(random() % (text.size() + 1));
        const std::size_t old_top = layout.StartOfLineContaining(random() % (text.size() + 1));

        const std::size_t unchanged = random() % (text.size() + 1);
        text.resize(unchanged);
        text += RandomText(random, random() % 50);
        layout.TextChanged(unchanged);

        if (layout.StillStartsLine(old_top, unchanged)) {
            const std::vector<std::size_t> starts = StartsFromTheTop(text, width);
            EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), old_top)) << "old top " << old_top;
        }
        ExpectSameWrap(layout, text, width, random);
    }
}

// Line numbers asked in random order, the count among them, against a walk from the top.
void ExpectSameNumbering(TWrapLayout& layout, const std::string& text, float width, std::mt19937& random) {
    const std::vector<std::size_t> starts = StartsFromTheTop(text, width);
    const int count_asked_at = static_cast<int>(random() % 100);
    for (int question = 0; question < 100; ++question) {
        if (question == count_asked_at) {
            ASSERT_EQ(layout.LineCount(), starts.size());
        }
        const std::size_t offset = random() % (text.size() + 1);
        const auto holding = std::upper_bound(starts.begin(), starts.end(), offset) - 1;
        const auto number = static_cast<std::size_t>(holding - starts.begin());
        ASSERT_EQ(layout.LineNumberOf(offset), number) << "offset " << offset;
        const std::size_t other = random() % starts.size();
        ASSERT_EQ(layout.StartOfLine(other), starts[other]) << "line " << other;
    }
    EXPECT_EQ(layout.LineCount(), starts.size());
}

TEST(WrapLayoutTest, NumbersDisplayLinesAsAWalkFromTheTop) {
    std::mt19937 random(3);
    struct TNumberingCase {
        const char* Name;
        std::string Text;
        float Width;
    };
    const TNumberingCase cases[] = {
        {"an empty text is one line", "", 10},
        {"a text ending in a line break", "ab\r\n", 10},
        {"many empty lines", std::string(20'000, '\n'), 10},
        {"one long line cut between characters", std::string(60'000, '7'), 7},
        {"terms and blanks, narrow", RandomText(random, 8000), 5},
        {"terms and blanks, wide", RandomText(random, 8000), 40},
    };
    for (const TNumberingCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TWrapLayout layout;
        layout.SetText(&row.Text);
        layout.SetMetrics(Mixed(), row.Width);
        ExpectSameNumbering(layout, row.Text, row.Width, random);
    }
}

TEST(WrapLayoutTest, KeepsTheNumbersAboveAChangeAndRenumbersBelowIt) {
    std::mt19937 random(4);
    for (int round = 0; round < 20; ++round) {
        std::string text = RandomText(random, 5000);
        const float width = 5.0F + static_cast<float>(random() % 40);
        TWrapLayout layout;
        layout.SetText(&text);
        layout.SetMetrics(Mixed(), width);
        ExpectSameNumbering(layout, text, width, random);

        const std::size_t unchanged = random() % (text.size() + 1);
        text.resize(unchanged);
        text += RandomText(random, random() % 2000);
        layout.TextChanged(unchanged);
        ExpectSameNumbering(layout, text, width, random);
    }
}

TEST(WrapLayoutTest, CountsAHugeLinesLinesOnceAndNumbersThemFromNearby) {
    std::string text(1'000'000, '7');
    TWrapLayout layout;
    layout.SetText(&text);
    layout.SetMetrics(Uniform(), 50);
    ASSERT_EQ(layout.LineCount(), 20'000U);
    EXPECT_LT(layout.NumberedCheckpointCount(), 20'000U / 32);
    std::size_t wrapped = layout.WrappedLineCount();
    EXPECT_EQ(layout.LineCount(), 20'000U);
    EXPECT_EQ(layout.WrappedLineCount(), wrapped) << "the count is worked out again";

    // Each question is answered from the numbered checkpoint before it: a few lines, out of 20000.
    for (const std::size_t number : {12'345U, 19'999U, 7U}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(layout.StartOfLine(number), number * 50);
        EXPECT_EQ(layout.LineNumberOf(number * 50 + 49), number);
        EXPECT_LE(layout.WrappedLineCount() - wrapped, 200U);
        wrapped = layout.WrappedLineCount();
    }

    // A line added at the end is counted from near the change.
    text += "\r\nabc";
    layout.TextChanged(1'000'000);
    EXPECT_EQ(layout.LineCount(), 20'001U);
    EXPECT_LE(layout.WrappedLineCount() - wrapped, 200U);
}

TEST(WrapLayoutTest, WrapsAHugeLineOnlyAsFarAsItIsAsked) {
    const std::string text(8'000'000, '7');
    TWrapLayout layout;
    layout.SetText(&text);
    layout.SetMetrics(Uniform(), 50);
    std::size_t start = 0;
    for (int line = 0; line < 10; ++line) start = layout.LineAt(start).Next;
    EXPECT_EQ(start, 500U);
    EXPECT_EQ(layout.CheckpointCount(), 10U);
    EXPECT_EQ(layout.StartOfLineContaining(4'000'020), 4'000'000U);
    EXPECT_EQ(layout.PreviousStart(4'000'000), 3'999'950U);
}

}  // namespace
}  // namespace polinom
