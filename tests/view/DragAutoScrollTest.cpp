// A drag held past an edge of the text area: where "past" begins, how fast the steps come, and
// when the window's timer is started, kept and stopped.
#include <gtest/gtest.h>

#include <climits>

#include "platform/view/DragAutoScroll.h"

namespace polinom {
namespace {

TEST(DragAutoScrollTest, MeasuresFromTheRowsOfTheTextArea) {
    struct TCase {
        const char* Name;
        int Y;
        int Distance;
    };
    // Rows 10 to 19.
    const TCase cases[] = {
        {"the first row is inside", 10, 0}, {"the last row is inside", 19, 0}, {"a pixel above", 9, -1},
        {"the first row below", 20, 1},     {"far below", 120, 101},           {"far above", -90, -100},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(DistancePastEdge(row.Y, 10, 20), row.Distance);
    }
}

TEST(DragAutoScrollTest, StepsComeFasterFurtherPastTheEdgeWithinTheirBounds) {
    EXPECT_EQ(AutoScrollIntervalMs(1), kAutoScrollSlowestMs);
    EXPECT_EQ(AutoScrollIntervalMs(-1), kAutoScrollSlowestMs);
    // Far off the edge, a square that overflows an int or a difference that wraps below zero
    // would make the wait long or stop the scrolling.
    int previous = kAutoScrollSlowestMs;
    for (const int distance : {2, 7, 8, 10, 20, 25, 26, 30, 50, 100, 1000, 46341, 1 << 20, INT_MAX, INT_MIN + 1}) {
        SCOPED_TRACE(distance);
        const int interval = AutoScrollIntervalMs(distance);
        EXPECT_GE(interval, kAutoScrollFastestMs);
        EXPECT_LE(interval, previous);
        previous = interval;
    }
    EXPECT_EQ(previous, kAutoScrollFastestMs);
    EXPECT_LT(AutoScrollIntervalMs(20), AutoScrollIntervalMs(10));
}

// The window's timer, as the calls left it.
class TFakeTimer final : public TAutoScrollTimer {
public:
    void StartAutoScrollTimer(int interval_ms) override {
        ++Starts;
        Interval = interval_ms;
    }
    void StopAutoScrollTimer() override { Interval = 0; }

    int Starts = 0;
    int Interval = 0;  // 0: stopped
};

TEST(DragAutoScrollTest, AMovingDragKeepsItsTimerRunning) {
    TFakeTimer timer;
    TDragAutoScroll scroll(timer);
    scroll.Follow(0);
    EXPECT_EQ(timer.Starts, 0);
    scroll.Follow(5);
    EXPECT_EQ(timer.Starts, 1);
    EXPECT_EQ(timer.Interval, AutoScrollIntervalMs(5));
    // A timer started anew on every move would never fire while the pointer moves.
    scroll.Follow(6);
    scroll.Follow(40);
    EXPECT_EQ(timer.Starts, 1);
    // Each step sets the wait for where the pointer is now.
    EXPECT_EQ(scroll.Step(), 1);
    EXPECT_EQ(timer.Interval, AutoScrollIntervalMs(40));
    scroll.Follow(-3);
    EXPECT_EQ(scroll.Step(), -1);
    EXPECT_EQ(timer.Interval, AutoScrollIntervalMs(3));
    scroll.Follow(0);
    EXPECT_EQ(timer.Interval, 0);
    EXPECT_EQ(scroll.Step(), 0);
    EXPECT_FALSE(scroll.Running());
}

TEST(DragAutoScrollTest, AnEndedDragStepsNoMore) {
    TFakeTimer timer;
    TDragAutoScroll scroll(timer);
    scroll.Follow(30);
    scroll.Stop();
    EXPECT_EQ(timer.Interval, 0);
    // A step the timer had already sent before it stopped.
    EXPECT_EQ(scroll.Step(), 0);
    EXPECT_EQ(timer.Interval, 0);
    // The next drag past the edge starts the timer again.
    scroll.Follow(30);
    EXPECT_EQ(timer.Starts, 2);
}

}  // namespace
}  // namespace polinom
