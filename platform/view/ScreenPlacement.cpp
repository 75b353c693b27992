#include "platform/view/ScreenPlacement.h"

#include <algorithm>

namespace polinom {
namespace {

struct TSpan {
    int Start;
    int Length;
};

TSpan SpanInside(TSpan span, TSpan available) {
    const int length = std::min(span.Length, available.Length);
    const int start = std::clamp(span.Start, available.Start, available.Start + available.Length - length);
    return {start, length};
}

}  // namespace

TScreenRect KeepInside(const TScreenRect& frame, const TScreenRect& available) {
    const TSpan x = SpanInside({frame.Left, frame.Width}, {available.Left, available.Width});
    const TSpan y = SpanInside({frame.Top, frame.Height}, {available.Top, available.Height});
    return {x.Start, y.Start, x.Length, y.Length};
}

TScreenRect CentredOver(const TScreenRect& owner, int width, int height, const TScreenRect& available) {
    const TScreenRect centred{owner.Left + (owner.Width - width) / 2, owner.Top + (owner.Height - height) / 2, width,
                              height};
    return KeepInside(centred, available);
}

}  // namespace polinom
