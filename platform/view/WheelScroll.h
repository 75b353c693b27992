// The mouse wheel over a text box: turns add up to notches, and each notch scrolls the lines the
// system's setting asks for, a page at most.
#pragma once

namespace polinom {

// One notch, in the unit both Windows and Qt count a wheel's turn in.
inline constexpr int kWheelNotch = 120;

class TWheelScroll {
public:
    // A turn of delta (positive: away from the user) with the system's lines per notch, over a
    // view that shows page_lines whole lines: the lines to scroll towards the end (negative:
    // towards the start). A part of a notch, as a fine-grained wheel sends, is kept for the next
    // turn. A setting beyond a page scrolls a page: Windows says "a page" with all bits set.
    int LinesFor(int delta, unsigned lines_per_notch, int page_lines);

private:
    long long FRemainder = 0;
};

}  // namespace polinom
