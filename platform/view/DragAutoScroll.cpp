#include "platform/view/DragAutoScroll.h"

#include <algorithm>
#include <cstdlib>

namespace polinom {
namespace {

// Closer than this the wait is the longest; the scale makes the wait there exactly that.
constexpr long long kNearestDistance = 7;
constexpr long long kIntervalScale = kNearestDistance * kNearestDistance * kAutoScrollSlowestMs;

}  // namespace

int DistancePastEdge(int y, int top, int bottom) {
    if (y < top) return y - top;
    if (y >= bottom) return y - bottom + 1;
    return 0;
}

int AutoScrollIntervalMs(int distance) {
    // In 64 bits: a pointer far off the screen squares past what an int holds.
    const long long nearest = std::max<long long>(std::llabs(distance), kNearestDistance);
    return static_cast<int>(std::max<long long>(kIntervalScale / (nearest * nearest), kAutoScrollFastestMs));
}

void TDragAutoScroll::Follow(int distance) {
    FDistance = distance;
    if (distance == 0) {
        Stop();
    } else if (!FRunning) {
        FRunning = true;
        FTimer.StartAutoScrollTimer(AutoScrollIntervalMs(distance));
    }
}

int TDragAutoScroll::Step() {
    if (!FRunning || FDistance == 0) {
        Stop();
        return 0;
    }
    FTimer.StartAutoScrollTimer(AutoScrollIntervalMs(FDistance));
    return FDistance < 0 ? -1 : 1;
}

void TDragAutoScroll::Stop() {
    if (!FRunning) return;
    FRunning = false;
    FTimer.StopAutoScrollTimer();
}

}  // namespace polinom
