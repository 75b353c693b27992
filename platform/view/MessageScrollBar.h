// The scroll bar beside a long message counts bytes: where the view's top stands in the text,
// which needs no count of lines (a message may hold megabytes). Its arrows and pages scroll the
// view by lines, since the bar's own arithmetic in bytes would land mid-line, and the bar follows.
#pragma once

#include <cstddef>

#include "platform/view/TextViewModel.h"

namespace polinom {

// What the user asks of the bar.
enum class TScrollRequest { LineDown, LineUp, PageDown, PageUp, Top, Bottom, Position };

class TMessageScrollBar {
public:
    // A bar over a text of size bytes, shown in a text area text_width wide, in a font whose digits
    // are digit_width wide (the text is mostly digits).
    TMessageScrollBar(std::size_t size, float text_width, float digit_width);

    // The bar's range is 0 to Maximum(); a line and a page are about this many of its steps.
    int Maximum() const;
    int LineStep() const;
    int PageStep(int full_lines) const;
    // Where the bar stands for a view whose top is at offset.
    int PositionOf(std::size_t top_offset) const;

    // Scrolls the view as asked; position is where the user dragged the bar, for Position.
    void Scroll(TTextViewModel& view, TScrollRequest request, int position = 0) const;

private:
    std::size_t FSize;
    std::size_t FBytesPerStep;
    std::size_t FBytesPerLine;
};

}  // namespace polinom
