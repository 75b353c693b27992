// The wheel's turns turned into lines: whole notches, the parts of a notch kept, the system's
// setting, and a setting of a page (Windows' all-bits value) read as a page, not as -1.
#include <gtest/gtest.h>

#include <climits>

#include "platform/view/WheelScroll.h"

namespace polinom {
namespace {

constexpr unsigned kWindowsPageSetting = UINT_MAX;

TEST(WheelScrollTest, ANotchScrollsTheSettingsLinesAPageAtMost) {
    struct TCase {
        const char* Name;
        int Delta;
        unsigned LinesPerNotch;
        int PageLines;
        int Lines;
    };
    const TCase cases[] = {
        {"away from the user scrolls towards the start", kWheelNotch, 3, 10, -3},
        {"towards the user scrolls towards the end", -kWheelNotch, 3, 10, 3},
        {"two notches at once", 2 * kWheelNotch, 3, 10, -6},
        {"a setting of a page", kWheelNotch, kWindowsPageSetting, 10, -10},
        {"a setting of a page, towards the end", -kWheelNotch, kWindowsPageSetting, 10, 10},
        {"a setting past a page", -kWheelNotch, 50, 7, 7},
        {"a view of less than a line still moves a line", -kWheelNotch, kWindowsPageSetting, 0, 1},
        {"a setting of no lines", kWheelNotch, 0, 10, 0},
        {"a turn far beyond an int of lines", INT_MIN, kWindowsPageSetting, INT_MAX, INT_MAX},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TWheelScroll wheel;
        EXPECT_EQ(wheel.LinesFor(row.Delta, row.LinesPerNotch, row.PageLines), row.Lines);
    }
}

TEST(WheelScrollTest, PartsOfANotchAddUp) {
    TWheelScroll wheel;
    EXPECT_EQ(wheel.LinesFor(-kWheelNotch / 2, 3, 10), 0);
    EXPECT_EQ(wheel.LinesFor(-kWheelNotch / 3, 3, 10), 0);
    EXPECT_EQ(wheel.LinesFor(-kWheelNotch / 6, 3, 10), 3);
    // Turning back undoes a part before it becomes a notch the other way.
    EXPECT_EQ(wheel.LinesFor(-kWheelNotch / 2, 3, 10), 0);
    EXPECT_EQ(wheel.LinesFor(kWheelNotch, 3, 10), 0);
    EXPECT_EQ(wheel.LinesFor(kWheelNotch / 2, 3, 10), -3);
}

}  // namespace
}  // namespace polinom
