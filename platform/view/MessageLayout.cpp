#include "platform/view/MessageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace polinom {
namespace {

// Wide enough that a window manager shows the title whole beside its buttons.
constexpr int kMinimumTextWidth = 180;
constexpr int kMaximumTextWidth = 640;
constexpr int kMaximumLines = 24;
// Lines measured to choose the box's width; the text past them does not change it.
constexpr int kMeasuredLines = 64;
// A box takes at most five eighths of its screen's free width and height.
constexpr int kScreenShareEighths = 5;

}  // namespace

TMessageLayout LayOutMessage(const std::string& text, const TWrapLayout::TAdvances& advances, int line_height,
                             const TScreenRect& available) {
    const int widest = std::clamp(available.Width * kScreenShareEighths / 8, kMinimumTextWidth, kMaximumTextWidth);
    const int tallest =
        std::clamp(available.Height * kScreenShareEighths / 8 / std::max(line_height, 1), 1, kMaximumLines);

    // Its first lines choose the width.
    float natural_width = 0;
    std::size_t at = 0;
    for (int line = 0; line < kMeasuredLines && at < text.size(); ++line) {
        float width = 0;
        while (at < text.size() && text[at] != '\n' && width <= static_cast<float>(widest)) {
            if (text[at] != '\r') width += advances[static_cast<unsigned char>(text[at])];
            ++at;
        }
        natural_width = std::max(natural_width, width);
        if (width > static_cast<float>(widest)) break;
        ++at;
    }
    TMessageLayout layout;
    layout.TextWidth = std::clamp(static_cast<int>(std::ceil(natural_width)) + 1, kMinimumTextWidth, widest);

    // The wrap is followed no further than the tallest box allowed.
    TWrapLayout wrap;
    wrap.SetText(&text);
    wrap.SetMetrics(advances, static_cast<float>(layout.TextWidth));
    int lines = 0;
    bool whole_text = false;
    for (std::size_t start = 0; lines <= tallest && !whole_text; ++lines) {
        const TDisplayLine line = wrap.LineAt(start);
        whole_text = line.Last;
        start = line.Next;
    }
    // A text ending in a line break has an empty last line, which a message does not show.
    if (whole_text && lines > 1 && !text.empty() && text.back() == '\n') --lines;
    layout.Scrolls = !whole_text || lines > tallest;
    layout.Lines = layout.Scrolls ? tallest : lines;
    return layout;
}

std::size_t BytesPerScrollStep(std::size_t size) {
    return size / static_cast<std::size_t>(std::numeric_limits<int>::max()) + 1;
}

}  // namespace polinom
