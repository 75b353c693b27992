#include "platform/view/WrapLayout.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace polinom {
namespace {

// Blanks past the width stay on their line, as in a text box, but only so many: a run of
// blanks a megabyte long must not become one display line that every paint walks.
constexpr std::size_t kMaxHangingBlanks = 64;

// A numbered checkpoint is kept once a walk is both this many lines and this many bytes past the
// last one: a walk between two never wraps many lines nor reads many bytes, and a text of a
// million empty lines or one of a single huge line keeps a few thousand checkpoints, not millions.
constexpr std::size_t kNumberingLines = 64;
constexpr std::size_t kNumberingBytes = 4096;

// A line may be cut after a blank, after the ")" that closes a term, and after the separators
// of a coefficient line.
bool BreaksAfter(char c) { return c == ' ' || c == ')' || c == ',' || c == ';'; }

}  // namespace

const std::string TWrapLayout::kEmpty;

void TWrapLayout::SetText(const std::string* text) {
    FText = text != nullptr ? text : &kEmpty;
    FStarts.clear();
    ForgetNumbering(0);
}

void TWrapLayout::SetMetrics(const TAdvances& advances, float width) {
    FAdvances = advances;
    FWidth = width;
    const float narrowest = *std::min_element(advances.begin(), advances.end());
    FLookAhead = static_cast<std::size_t>(std::max(width, 0.0F) / std::max(narrowest, 1.0F)) + kMaxHangingBlanks + 2;
    FStarts.clear();
    ForgetNumbering(0);
}

void TWrapLayout::TextChanged(std::size_t unchanged_prefix) {
    // A cut placed after a ")" was decided by the first byte that did not fit, up to a line
    // further on: starts that close to the change may move.
    const std::size_t keep_below = unchanged_prefix > FLookAhead ? unchanged_prefix - FLookAhead : 0;
    FStarts.erase(std::lower_bound(FStarts.begin(), FStarts.end(), keep_below), FStarts.end());
    // A start that stays keeps its number: every line above it stays as it was.
    ForgetNumbering(keep_below);
}

void TWrapLayout::ForgetNumbering(std::size_t keep_below) {
    const auto first_gone = std::partition_point(FNumbered.begin() + 1, FNumbered.end(),
                                                 [&](const TNumberedStart& at) { return at.Start < keep_below; });
    FNumbered.erase(first_gone, FNumbered.end());
    FLineCount = 0;
}

bool TWrapLayout::StillStartsLine(std::size_t start, std::size_t unchanged_prefix) const {
    if (start == 0) return true;
    if (start > Size()) return false;
    if (start <= unchanged_prefix && (*FText)[start - 1] == '\n') return true;
    return start + FLookAhead < unchanged_prefix;
}

TDisplayLine TWrapLayout::LineAt(std::size_t start) { return Remembered(Wrap(start)); }

TDisplayLine TWrapLayout::Wrap(std::size_t start) {
    ++FWrapped;
    const std::string& text = *FText;
    float x = 0;
    std::size_t last_break = 0;  // 0: no place to cut yet (a cut is always past start)
    std::size_t at = start;
    for (; at < text.size() && !IsLineBreakAt(at); ++at) {
        const float advance = FAdvances[static_cast<unsigned char>(text[at])];
        if (x + advance > FWidth && at > start) return CutLine(start, at, last_break);
        x += advance;
        if (BreaksAfter(text[at])) last_break = at + 1;
    }
    return LineEndingAt(start, at);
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

std::size_t TWrapLayout::LineCount() {
    if (FLineCount == 0) NumberedLine(SIZE_MAX, SIZE_MAX);
    return FLineCount;
}

std::size_t TWrapLayout::LineNumberOf(std::size_t offset) { return NumberedLine(SIZE_MAX, offset).Number; }

std::size_t TWrapLayout::StartOfLine(std::size_t number) { return NumberedLine(number, SIZE_MAX).Start; }

TWrapLayout::TNumberedStart TWrapLayout::NumberedLine(std::size_t number, std::size_t offset) {
    const auto after = std::partition_point(FNumbered.begin(), FNumbered.end(), [&](const TNumberedStart& at) {
        return at.Number <= number && at.Start <= offset;
    });
    TNumberedStart at = *(after - 1);
    TNumberedStart last_kept = FNumbered.back();
    for (;;) {
        const TDisplayLine line = Wrap(at.Start);
        if (line.Last) FLineCount = at.Number + 1;
        if (line.Last || at.Number == number || offset < line.Next) return at;
        at = TNumberedStart{line.Next, at.Number + 1};
        if (at.Start > last_kept.Start && at.Number - last_kept.Number >= kNumberingLines &&
            at.Start - last_kept.Start >= kNumberingBytes) {
            FNumbered.push_back(at);
            last_kept = at;
        }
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
