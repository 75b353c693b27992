// Where a top-level window goes on its screen: plain arithmetic on rectangles, kept apart from Qt
// so that a table of cases can pin it.
#pragma once

namespace polinom {

struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TScreenRect&) const = default;
};

// A window's frame placed inside available, the free area of its screen: where it stands when it
// fits whole; otherwise moved just enough along each axis on which it sticks out, and made as
// large as fits along one on which it is larger than available.
TScreenRect KeepInside(const TScreenRect& frame, const TScreenRect& available);

// A window of width by height centred over owner (a window, or the free area of a screen when
// the window has no owner), then kept inside available.
TScreenRect CentredOver(const TScreenRect& owner, int width, int height, const TScreenRect& available);

}  // namespace polinom
