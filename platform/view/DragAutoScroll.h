// The scrolling that goes on while a drag is held past the top or bottom edge of a text area: one
// line a step, the steps faster the further the pointer is past the edge. The window lends its
// timer; this decides when it starts, restarts and stops, so that every backend scrolls alike.
#pragma once

namespace polinom {

// How far y lies past a text area whose rows span [top, bottom): negative above it, positive
// below it, 0 within.
int DistancePastEdge(int y, int top, int bottom);

// The wait between two steps of a drag distance pixels past an edge (either sign): the longest
// wait close to the edge, shorter with the square of the distance, never under the shortest.
inline constexpr int kAutoScrollSlowestMs = 100;
inline constexpr int kAutoScrollFastestMs = 10;
int AutoScrollIntervalMs(int distance);

// The window's timer for the steps: each time it fires, the window calls TDragAutoScroll::Step.
class TAutoScrollTimer {
public:
    virtual ~TAutoScrollTimer() = default;
    // Starts the timer, or starts it anew at this interval.
    virtual void StartAutoScrollTimer(int interval_ms) = 0;
    virtual void StopAutoScrollTimer() = 0;
};

class TDragAutoScroll {
public:
    explicit TDragAutoScroll(TAutoScrollTimer& timer) : FTimer(timer) {}

    // The drag moved to distance past the edge. The timer starts when the pointer leaves the text
    // area and stops when it comes back; moves in between leave it running, so that a drag that
    // keeps moving still scrolls.
    void Follow(int distance);
    // The timer fired: the lines to scroll towards the end (negative: towards the start), the
    // timer set to the wait for the pointer's distance; 0 once the drag is over, the timer stopped.
    int Step();
    // The button was released, or the window lost the focus or the mouse.
    void Stop();

    bool Running() const { return FRunning; }

private:
    TAutoScrollTimer& FTimer;
    int FDistance = 0;
    bool FRunning = false;
};

}  // namespace polinom
