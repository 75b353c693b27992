// A message box's text area: as wide as its first lines within limits, as tall as the text within
// a share of the screen, scrolled past that; and a scroll bar's steps over a text longer than an
// int counts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/view/MessageLayout.h"

namespace polinom {
namespace {

TWrapLayout::TAdvances Uniform(float advance) {
    TWrapLayout::TAdvances advances;
    advances.fill(advance);
    return advances;
}

std::string RepeatedLines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

TEST(MessageLayoutTest, SizesTheTextAreaWithinItsLimits) {
    const TScreenRect screen{0, 0, 1280, 1024};
    struct TCase {
        const char* Name;
        std::string Text;
        TScreenRect Available;
        int Width;
        int Lines;
        bool Scrolls;
    };
    const TCase cases[] = {
        {"a short message is as wide as the narrowest box", "Addition", screen, 180, 1, false},
        {"a line ending in a break shows no empty line after it", "Input\r\n", screen, 180, 1, false},
        {"an empty message is one line", "", screen, 180, 1, false},
        {"a wider line widens the box, one unit to spare", std::string(300, 'x'), screen, 301, 1, false},
        {"a line past the widest box wraps", std::string(1000, 'x'), screen, 640, 2, false},
        {"a small screen narrows the widest box", std::string(1000, 'x'), {0, 0, 400, 1024}, 250, 4, false},
        {"twenty-four lines fit", RepeatedLines(24, "x"), screen, 180, 24, false},
        {"more lines scroll", RepeatedLines(25, "x"), screen, 180, 24, true},
        {"a low screen holds fewer lines", RepeatedLines(25, "x"), {0, 0, 1280, 160}, 180, 10, true},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TMessageLayout layout = LayOutMessage(row.Text, Uniform(1), 10, row.Available);
        EXPECT_EQ(layout.TextWidth, row.Width);
        EXPECT_EQ(layout.Lines, row.Lines);
        EXPECT_EQ(layout.Scrolls, row.Scrolls);
    }
}

TEST(MessageLayoutTest, AScrollBarCountsALongTextInStepsAnIntHolds) {
    struct TCase {
        std::size_t Size;
        std::size_t BytesPerStep;
    };
    constexpr auto kMost = static_cast<std::size_t>(INT_MAX);
    std::vector<TCase> rows{{0, 1}, {1000, 1}, {kMost - 1, 1}, {kMost, 2}, {2 * kMost + 1, 3}};
    // The largest size a 32-bit program's std::size_t holds is 2 * kMost + 1; a wider one holds more.
    if constexpr (sizeof(std::size_t) > 4) rows.push_back({3 * kMost, 4});
    for (const TCase row : rows) {
        SCOPED_TRACE(row.Size);
        const std::size_t step = BytesPerScrollStep(row.Size);
        EXPECT_EQ(step, row.BytesPerStep);
        EXPECT_LE(row.Size / step, kMost);
    }
}

}  // namespace
}  // namespace polinom
