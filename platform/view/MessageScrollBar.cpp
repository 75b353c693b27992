#include "platform/view/MessageScrollBar.h"

#include <algorithm>

#include "platform/view/MessageLayout.h"

namespace polinom {

TMessageScrollBar::TMessageScrollBar(std::size_t size, float text_width, float digit_width)
    : FSize(size),
      FBytesPerStep(BytesPerScrollStep(size)),
      FBytesPerLine(static_cast<std::size_t>(std::max(text_width, 0.0F) / std::max(digit_width, 1.0F))) {}

int TMessageScrollBar::Maximum() const { return static_cast<int>(FSize / FBytesPerStep); }

int TMessageScrollBar::LineStep() const {
    return static_cast<int>(std::max<std::size_t>(1, FBytesPerLine / FBytesPerStep));
}

int TMessageScrollBar::PageStep(int full_lines) const {
    const auto lines = static_cast<std::size_t>(std::max(full_lines, 1));
    return static_cast<int>(std::max<std::size_t>(1, FBytesPerLine * lines / FBytesPerStep));
}

int TMessageScrollBar::PositionOf(std::size_t top_offset) const {
    return static_cast<int>(std::min(top_offset, FSize) / FBytesPerStep);
}

void TMessageScrollBar::Scroll(TTextViewModel& view, TScrollRequest request, int position) const {
    switch (request) {
        case TScrollRequest::LineDown:
            return view.ScrollLines(1);
        case TScrollRequest::LineUp:
            return view.ScrollLines(-1);
        case TScrollRequest::PageDown:
            return view.ScrollLines(view.FullyVisibleLineCount());
        case TScrollRequest::PageUp:
            return view.ScrollLines(-view.FullyVisibleLineCount());
        case TScrollRequest::Top:
            return view.ScrollToOffset(0);
        case TScrollRequest::Bottom:
            return view.ScrollToOffset(FSize);
        case TScrollRequest::Position:
            return view.ScrollToOffset(static_cast<std::size_t>(std::max(position, 0)) * FBytesPerStep);
    }
}

}  // namespace polinom
