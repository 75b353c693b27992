#include "platform/view/WrapLayout.h"

#include <algorithm>
#include <string_view>

namespace polinom {
namespace {

// Blanks past the width stay on their line, as in a text box, but only so many: a run of
// blanks a megabyte long must not become one display line that every paint walks.
constexpr std::size_t kMaxHangingBlanks = 64;

// A line may be cut after a blank, after the ")" that closes a term, and after the separators
// of a coefficient line.
bool BreaksAfter(char c) { return c == ' ' || c == ')' || c == ',' || c == ';'; }

}  // namespace

const std::string TWrapLayout::kEmpty;

void TWrapLayout::SetText(const std::string* text) {
    FText = text != nullptr ? text : &kEmpty;
    FStarts.clear();
}

void TWrapLayout::SetMetrics(const TAdvances& advances, float width) {
    FAdvances = advances;
    FWidth = width;
    const float narrowest = *std::min_element(advances.begin(), advances.end());
    FLookAhead = static_cast<std::size_t>(std::max(width, 0.0F) / std::max(narrowest, 1.0F)) + kMaxHangingBlanks + 2;
    FStarts.clear();
}

void TWrapLayout::TextChanged(std::size_t unchanged_prefix) {
    // A cut placed after a ")" was decided by the first byte that did not fit, up to a line
    // further on: starts that close to the change may move.
    const std::size_t keep_below = unchanged_prefix > FLookAhead ? unchanged_prefix - FLookAhead : 0;
    FStarts.erase(std::lower_bound(FStarts.begin(), FStarts.end(), keep_below), FStarts.end());
}

bool TWrapLayout::StillStartsLine(std::size_t start, std::size_t unchanged_prefix) const {
    if (start == 0) return true;
    if (start > Size()) return false;
    if (start <= unchanged_prefix && (*FText)[start - 1] == '\n') return true;
    return start + FLookAhead < unchanged_prefix;
}

TDisplayLine TWrapLayout::LineAt(std::size_t start) {
    const std::string& text = *FText;
    float x = 0;
    std::size_t last_break = 0;  // 0: no place to cut yet (a cut is always past start)
    std::size_t at = start;
    for (; at < text.size() && !IsLineBreakAt(at); ++at) {
        const float advance = FAdvances[static_cast<unsigned char>(text[at])];
        if (x + advance > FWidth && at > start) return Remembered(CutLine(start, at, last_break));
        x += advance;
        if (BreaksAfter(text[at])) last_break = at + 1;
    }
    return Remembered(LineEndingAt(start, at));
}

bool TWrapLayout::IsLineBreakAt(std::size_t at) const {
    const std::string& text = *FText;
    return text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

TDisplayLine TWrapLayout::LineEndingAt(std::size_t start, std::size_t end) const {
    const std::string& text = *FText;
    TDisplayLine line{start, end, end, false};
    if (end >= text.size()) {
        line.Next = text.size();
        line.Last = true;
    } else if (IsLineBreakAt(end)) {
        line.Next = end + (text[end] == '\r' ? 2 : 1);
    }
    return line;
}

TDisplayLine TWrapLayout::CutLine(std::size_t start, std::size_t overflow, std::size_t last_break) const {
    const std::string& text = *FText;
    if (text[overflow] != ' ') return LineEndingAt(start, last_break != 0 ? last_break : overflow);
    std::size_t end = overflow;
    while (end < text.size() && end - overflow < kMaxHangingBlanks && text[end] == ' ') ++end;
    return LineEndingAt(start, end);
}

TDisplayLine TWrapLayout::Remembered(const TDisplayLine& line) {
    if (!line.Last) Remember(line.Next);
    return line;
}

std::size_t TWrapLayout::PreviousStart(std::size_t start) {
    if (start == 0) return 0;
    std::size_t from = LogicalLineStart(CheckpointAtOrBefore(start - 1), start - 1);
    for (;;) {
        const TDisplayLine line = LineAt(from);
        if (line.Last || line.Next >= start) return from;
        from = line.Next;
    }
}

std::size_t TWrapLayout::StartOfLineContaining(std::size_t offset) {
    offset = std::min(offset, Size());
    std::size_t from = LogicalLineStart(CheckpointAtOrBefore(offset), offset);
    for (;;) {
        const TDisplayLine line = LineAt(from);
        if (line.Last || offset < line.Next) return from;
        from = line.Next;
    }
}

float TWrapLayout::WidthOf(std::size_t from, std::size_t to) const {
    float width = 0;
    for (std::size_t at = from; at < to; ++at) width += FAdvances[static_cast<unsigned char>((*FText)[at])];
    return width;
}

std::size_t TWrapLayout::OffsetAt(const TDisplayLine& line, float x) const {
    const bool hanging_blank = IsCutEnd(line, line.End) && line.End > line.Start && (*FText)[line.End - 1] == ' ';
    const std::size_t limit = hanging_blank ? line.End - 1 : line.End;
    float left = 0;
    for (std::size_t at = line.Start; at < limit; ++at) {
        const float advance = FAdvances[static_cast<unsigned char>((*FText)[at])];
        if (x < left + advance / 2) return at;
        left += advance;
    }
    return limit;
}

void TWrapLayout::Remember(std::size_t start) {
    if (start == 0) return;
    if (FStarts.empty() || FStarts.back() < start) {
        FStarts.push_back(start);
        return;
    }
    const auto at = std::lower_bound(FStarts.begin(), FStarts.end(), start);
    if (at == FStarts.end() || *at != start) FStarts.insert(at, start);
}

std::size_t TWrapLayout::CheckpointAtOrBefore(std::size_t offset) const {
    const auto after = std::upper_bound(FStarts.begin(), FStarts.end(), offset);
    return after == FStarts.begin() ? 0 : *(after - 1);
}

std::size_t TWrapLayout::LogicalLineStart(std::size_t floor, std::size_t offset) const {
    if (offset <= floor) return floor;
    const std::size_t found = std::string_view(*FText).substr(floor, offset - floor).rfind('\n');
    return found == std::string_view::npos ? floor : floor + found + 1;
}

}  // namespace polinom
