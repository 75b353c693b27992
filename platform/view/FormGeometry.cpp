#include "platform/view/FormGeometry.h"

namespace polinom {
namespace {

TScreenRect Grown(const TScreenRect& client, const TFrameMargins& frame) {
    return {client.Left - frame.Left, client.Top - frame.Top, client.Width + frame.Left + frame.Right,
            client.Height + frame.Top + frame.Bottom};
}

TScreenRect Shrunk(const TScreenRect& outer, const TFrameMargins& frame) {
    return {outer.Left + frame.Left, outer.Top + frame.Top, outer.Width - frame.Left - frame.Right,
            outer.Height - frame.Top - frame.Bottom};
}

}  // namespace

TFormWindowBounds FormWindowBounds(TFormSize measured, const TScreenRect& stored, const TFrameMargins& frame,
                                   const TScreenRect& available) {
    const TScreenRect outer = measured == TFormSize::OuterFrame ? stored : Grown(stored, frame);
    const TScreenRect kept = KeepInside(outer, available);
    return {kept, Shrunk(kept, frame)};
}

}  // namespace polinom
