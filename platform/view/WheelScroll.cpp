#include "platform/view/WheelScroll.h"

#include <algorithm>
#include <limits>

namespace polinom {

int TWheelScroll::LinesFor(int delta, unsigned lines_per_notch, int page_lines) {
    FRemainder += delta;
    const long long notches = FRemainder / kWheelNotch;
    FRemainder -= notches * kWheelNotch;
    const long long page = std::max(page_lines, 1);
    const long long per_notch = std::min<long long>(lines_per_notch, page);
    constexpr long long kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(-notches * per_notch, -kMost, kMost));
}

}  // namespace polinom
