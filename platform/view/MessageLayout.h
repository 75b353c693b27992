// The size of a message box's text: as wide as its first lines need within limits, as tall as the
// text within a share of the screen, scrolled past that. Only the text's beginning is measured, so
// a message of many megabytes is laid out as fast as a short one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/view/ScreenPlacement.h"
#include "platform/view/WrapLayout.h"

namespace polinom {

// Every message box's title, whichever window system shows it.
inline constexpr std::string_view kMessageBoxTitle = "Polinom";

struct TMessageLayout {
    int TextWidth = 0;
    int Lines = 0;
    // The text does not fit: the box shows its beginning in a framed view with a scroll bar.
    bool Scrolls = false;
};

// The text's area for a box on a screen whose free area is available, drawn in a font with these
// advances and line height.
TMessageLayout LayOutMessage(const std::string& text, const TWrapLayout::TAdvances& advances, int line_height,
                             const TScreenRect& available);

// A scroll bar counts in int: a text of size bytes is counted in steps of this many bytes.
std::size_t BytesPerScrollStep(std::size_t size);

}  // namespace polinom
