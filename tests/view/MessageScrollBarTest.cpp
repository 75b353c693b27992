// The scroll bar beside a long message: counted in bytes, stepped by the view's lines.
#include <gtest/gtest.h>

#include <climits>

#include "FakeWindow.h"
#include "platform/view/MessageScrollBar.h"

namespace polinom {
namespace {

TEST(MessageScrollBarTest, CountsBytesAndStepsByLinesOfDigits) {
    // 10 digits of 10 pixels to a line of 100 pixels.
    const TMessageScrollBar bar(1000, 100, 10);
    EXPECT_EQ(bar.Maximum(), 1000);
    EXPECT_EQ(bar.LineStep(), 10);
    EXPECT_EQ(bar.PageStep(5), 50);
    EXPECT_EQ(bar.PositionOf(500), 500);
    EXPECT_EQ(bar.PositionOf(5000), 1000);
}

TEST(MessageScrollBarTest, CountsATextPastWhatAnIntHoldsInStepsOfSeveralBytes) {
    // The longest text a 32-bit program's size counts, 2 * INT_MAX + 1 bytes, is counted in steps
    // of 3 bytes: the range, a position, a line and a page are a third of their counts in bytes,
    // and a line or page shorter than a step is still one step.
    const auto huge = static_cast<std::size_t>(INT_MAX) * 2 + 1;
    const TMessageScrollBar bar(huge, 100, 10);
    EXPECT_EQ(bar.Maximum(), 1'431'655'765);
    EXPECT_EQ(bar.PositionOf(huge), 1'431'655'765);
    EXPECT_EQ(bar.PositionOf(1000), 333);
    EXPECT_EQ(bar.LineStep(), 3);
    EXPECT_EQ(bar.PageStep(5), 16);
    EXPECT_EQ(bar.PageStep(0), 3);
    const TMessageScrollBar narrow_bar(huge, 20, 10);
    EXPECT_EQ(narrow_bar.LineStep(), 1);
}

TEST(MessageScrollBarTest, ScrollsTheViewByItsLinesAndToWhereTheBarWasDragged) {
    TFakeWindow window(Lines(40), 100, 5);
    const TMessageScrollBar bar(window.Text().size(), 100, 1);
    struct TStep {
        TScrollRequest Request;
        int Position;
        const char* TopLine;
    };
    const TStep steps[] = {
        {TScrollRequest::LineDown, 0, "line 1"},
        {TScrollRequest::PageDown, 0, "line 6"},
        {TScrollRequest::LineUp, 0, "line 5"},
        {TScrollRequest::PageUp, 0, "line 0"},
        {TScrollRequest::Bottom, 0, "line 36"},
        {TScrollRequest::Top, 0, "line 0"},
        // Byte 100 is inside "line 12" (8 bytes a line to "line 9", 9 after): the view shows
        // that line from its start.
        {TScrollRequest::Position, 100, "line 12"},
    };
    for (const TStep& step : steps) {
        bar.Scroll(window.Model, step.Request, step.Position);
        EXPECT_EQ(window.TopLine(), step.TopLine);
    }
}

}  // namespace
}  // namespace polinom
