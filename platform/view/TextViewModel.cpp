#include "platform/view/TextViewModel.h"

#include <algorithm>
#include <limits>

namespace polinom {

bool IsWordByte(char c) { return c != ' ' && c != '\r' && c != '\n' && c != ',' && c != ';' && c != '\t'; }

const std::string TTextViewModel::kNoText;

TTextViewModel::TTextViewModel(TTextViewHost& host) : FHost(host) { FLayout.SetText(FText); }

void TTextViewModel::SetText(const std::string* text) {
    FText = text != nullptr ? text : &kNoText;
    FLayout.SetText(FText);
    FTop = FCaret = FAnchor = 0;
    FCaretAtCut = false;
    FDesiredX = -1;
    Changed();
}

void TTextViewModel::TextChanged(std::size_t unchanged_prefix) {
    FLayout.TextChanged(unchanged_prefix);
    if (!FLayout.StillStartsLine(FTop, unchanged_prefix)) {
        FTop = unchanged_prefix == 0 ? 0 : FLayout.StartOfLineContaining(std::min(FTop, unchanged_prefix));
    }
    FCaret = ValidPosition(std::min(FCaret, unchanged_prefix));
    FAnchor = ValidPosition(std::min(FAnchor, unchanged_prefix));
    FCaretAtCut = false;
    Changed();
}

void TTextViewModel::SetMetrics(const TWrapLayout::TAdvances& advances, float width) {
    FLayout.SetMetrics(advances, width);
    // The wrap changed everywhere: find the line that now holds the old top.
    FTop = FLayout.StartOfLineContaining(FTop);
}

void TTextViewModel::SetLineCounts(int fully_visible, int visible) {
    FFullyVisible = std::max(1, fully_visible);
    FVisible = std::max(1, visible);
}

void TTextViewModel::SetTextAreaHeight(int height, int line_height) {
    FLineHeight = std::max(1, line_height);
    height = std::max(0, height);
    SetLineCounts(height / FLineHeight, (height + FLineHeight - 1) / FLineHeight);
}

TWrapLayout& TTextViewModel::Layout() {
    FHost.RefreshMetrics();
    return FLayout;
}

std::vector<TDisplayLine> TTextViewModel::LinesFromTop(int count) {
    TWrapLayout& wrap = Layout();
    std::vector<TDisplayLine> lines;
    lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::size_t start = FTop;
    for (int i = 0; i < count; ++i) {
        lines.push_back(wrap.LineAt(start));
        if (lines.back().Last) break;
        start = lines.back().Next;
    }
    return lines;
}

std::vector<TDisplayLine> TTextViewModel::VisibleLines() {
    FHost.RefreshMetrics();
    return LinesFromTop(FVisible);
}

void TTextViewModel::ScrollLines(int count) {
    TWrapLayout& wrap = Layout();
    if (count < 0) {
        for (int i = 0; i > count && FTop > 0; --i) FTop = wrap.PreviousStart(FTop);
    } else if (count > 0) {
        const int full = FFullyVisible;
        const std::vector<TDisplayLine> lines = LinesFromTop(full + count);
        const int furthest = std::max(0, static_cast<int>(lines.size()) - full);
        FTop = lines[static_cast<std::size_t>(std::min(count, furthest))].Start;
    }
    Changed();
}

void TTextViewModel::ScrollToOffset(std::size_t offset) {
    TWrapLayout& wrap = Layout();
    FTop = wrap.StartOfLineContaining(offset);
    const int full = FFullyVisible;
    const int shown = static_cast<int>(LinesFromTop(full).size());
    for (int i = shown; i < full && FTop > 0; ++i) FTop = wrap.PreviousStart(FTop);
    Changed();
}

void TTextViewModel::Select(std::size_t anchor, std::size_t caret) {
    FAnchor = ValidPosition(anchor);
    FCaret = ValidPosition(caret);
    FCaretAtCut = false;
    EnsureCaretVisible();
    FHost.CaretMoved();
}

std::string_view TTextViewModel::SelectedText() const {
    return std::string_view(*FText).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::size_t TTextViewModel::PreviousPosition(std::size_t offset) const {
    if (offset == 0) return 0;
    if (offset >= 2 && (*FText)[offset - 2] == '\r' && (*FText)[offset - 1] == '\n') return offset - 2;
    return offset - 1;
}

std::size_t TTextViewModel::NextPosition(std::size_t offset) const {
    const std::string& text = *FText;
    if (offset >= text.size()) return text.size();
    if (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n') return offset + 2;
    return offset + 1;
}

std::size_t TTextViewModel::ValidPosition(std::size_t offset) const {
    const std::string& text = *FText;
    offset = std::min(offset, text.size());
    if (offset > 0 && offset < text.size() && text[offset - 1] == '\r' && text[offset] == '\n') return offset - 1;
    return offset;
}

void TTextViewModel::MoveCaret(TCaretPlace place, bool extend) {
    FDesiredX = -1;
    FCaret = ValidPosition(place.Offset);
    FCaretAtCut = place.AtCut && FCaret == place.Offset;
    if (!extend) FAnchor = FCaret;
    EnsureCaretVisible();
    FHost.CaretMoved();
}

std::size_t TTextViewModel::CaretLineStart() {
    return FCaretAtCut ? Layout().PreviousStart(FCaret) : Layout().StartOfLineContaining(FCaret);
}

TLineRuns TTextViewModel::RunsOf(const TDisplayLine& line, bool show_selection) {
    TWrapLayout& wrap = Layout();
    TLineRuns runs;
    runs.DrawnEnd = line.Start;
    float drawn_width = 0;
    while (runs.DrawnEnd < line.End && drawn_width <= wrap.Width())
        drawn_width += wrap.Advance(static_cast<unsigned char>((*FText)[runs.DrawnEnd++]));
    show_selection = show_selection && HasSelection();
    runs.SelectedFrom = show_selection ? std::clamp(SelectionStart(), line.Start, runs.DrawnEnd) : runs.DrawnEnd;
    runs.SelectedTo = show_selection ? std::clamp(SelectionEnd(), line.Start, runs.DrawnEnd) : runs.DrawnEnd;
    return runs;
}

std::vector<TDrawnRun> TTextViewModel::DrawnRunsOf(const TDisplayLine& line, bool show_selection) {
    const TWrapLayout& wrap = Layout();
    const TLineRuns runs = RunsOf(line, show_selection);
    std::vector<TDrawnRun> drawn;
    const auto add = [&](std::size_t from, std::size_t to, bool selected) {
        if (from < to) drawn.push_back({from, to, selected, wrap.WidthOf(line.Start, from), wrap.WidthOf(from, to)});
    };
    add(line.Start, runs.SelectedFrom, false);
    add(runs.SelectedFrom, runs.SelectedTo, true);
    add(runs.SelectedTo, runs.DrawnEnd, false);
    return drawn;
}

float TTextViewModel::XOf(const TDisplayLine& line, std::size_t offset) {
    return Layout().WidthOf(line.Start, std::min(offset, line.End));
}

bool TTextViewModel::CaretIsOn(const TDisplayLine& line) const {
    if (FCaretAtCut) return TWrapLayout::IsCutEnd(line, FCaret);
    return FCaret >= line.Start && (FCaret < line.Next || line.Last);
}

TCaretPlace TTextViewModel::PlaceInLine(const TDisplayLine& line, float x) const {
    const std::size_t offset = FLayout.OffsetAt(line, x);
    return {offset, TWrapLayout::IsCutEnd(line, offset)};
}

void TTextViewModel::MoveCaretByLines(int count, bool extend) {
    std::size_t start = CaretLineStart();
    TWrapLayout& wrap = Layout();
    if (FDesiredX < 0) FDesiredX = wrap.WidthOf(start, FCaret);
    for (int i = 0; i < count; ++i) {
        const TDisplayLine line = wrap.LineAt(start);
        if (line.Last) break;
        start = line.Next;
    }
    for (int i = 0; i > count && start > 0; --i) start = wrap.PreviousStart(start);
    // Moves up and down keep aiming at the column the caret came from, as text boxes do.
    const float desired_x = FDesiredX;
    MoveCaret(PlaceInLine(wrap.LineAt(start), desired_x), extend);
    FDesiredX = desired_x;
}

void TTextViewModel::EnsureCaretVisible() {
    const std::size_t caret_line = CaretLineStart();
    if (caret_line < FTop) {
        FTop = caret_line;
    } else {
        const int full = FFullyVisible;
        for (const TDisplayLine& line : LinesFromTop(full)) {
            if (line.Start == caret_line) {
                Changed();
                return;
            }
        }
        // Below the view: the caret's line becomes the last one in full view.
        FTop = caret_line;
        for (int i = 1; i < full && FTop > 0; ++i) FTop = Layout().PreviousStart(FTop);
    }
    Changed();
}

void TTextViewModel::Move(TCaretMove move, bool extend) {
    FHost.RefreshMetrics();
    const int page = FFullyVisible;
    switch (move) {
        case TCaretMove::NextCharacter:
            return MoveCaret({!extend && HasSelection() ? SelectionEnd() : NextPosition(FCaret), false}, extend);
        case TCaretMove::PreviousCharacter:
            return MoveCaret({!extend && HasSelection() ? SelectionStart() : PreviousPosition(FCaret), false}, extend);
        case TCaretMove::NextLine:
            return MoveCaretByLines(1, extend);
        case TCaretMove::PreviousLine:
            return MoveCaretByLines(-1, extend);
        case TCaretMove::NextPage:
            ScrollLines(page);
            return MoveCaretByLines(page, extend);
        case TCaretMove::PreviousPage:
            ScrollLines(-page);
            return MoveCaretByLines(-page, extend);
        case TCaretMove::LineStart:
            return MoveCaret({CaretLineStart(), false}, extend);
        case TCaretMove::LineEnd:
            return MoveCaret(PlaceInLine(Layout().LineAt(CaretLineStart()), std::numeric_limits<float>::max()), extend);
        case TCaretMove::TextStart:
            return MoveCaret({0, false}, extend);
        case TCaretMove::TextEnd:
            return MoveCaret({FText->size(), false}, extend);
    }
}

TCaretPlace TTextViewModel::PlaceAt(int row, float x) {
    const std::vector<TDisplayLine> lines = VisibleLines();
    if (row < 0) return {lines.front().Start, false};
    const int last = static_cast<int>(lines.size()) - 1;
    return PlaceInLine(lines[static_cast<std::size_t>(std::min(row, last))], x);
}

void TTextViewModel::SelectWordAt(int row, float x) {
    const std::size_t hit = PlaceAt(row, x).Offset;
    const TTextRange word = WordAround(hit);
    // Between two separators, the one there is selected, as a screen reader reads it.
    const TTextRange selected = word.From < word.To ? word : UnitAt(hit, TTextUnit::Character);
    Select(selected.From, selected.To);
}

// A word is bounded by its line, so the search stays within what is in view.
TTextRange TTextViewModel::WordAround(std::size_t offset) {
    const std::string& text = *FText;
    const TDisplayLine line = LineHolding(offset);
    TTextRange word{offset, offset};
    while (word.From > line.Start && IsWordByte(text[word.From - 1])) --word.From;
    while (word.To < line.End && IsWordByte(text[word.To])) ++word.To;
    return word;
}

TDisplayLine TTextViewModel::LineHolding(std::size_t offset) {
    TWrapLayout& wrap = Layout();
    return wrap.LineAt(wrap.StartOfLineContaining(offset));
}

// Lines are display lines without their line break, as Qt's own plain text box reports them (its
// accessible text moves to the start and the end of the laid-out line). Every question stays
// within what a line holds: a result's one paragraph holds megabytes.
TTextRange TTextViewModel::UnitAt(std::size_t offset, TTextUnit unit) {
    const std::size_t size = FText->size();
    switch (unit) {
        case TTextUnit::Whole:
            return {0, size};
        case TTextUnit::Character:
            return {offset, std::min(offset + 1, size)};
        case TTextUnit::Word: {
            if (offset >= size || !IsWordByte((*FText)[offset])) return {offset, std::min(offset + 1, size)};
            return WordAround(offset);
        }
        case TTextUnit::Line: {
            const TDisplayLine line = LineHolding(offset);
            return {line.Start, line.End};
        }
    }
    return {offset, offset};
}

std::size_t TTextViewModel::PreviousUnitOffset(TTextRange at, TTextUnit unit) {
    switch (unit) {
        case TTextUnit::Whole:
            return 0;
        case TTextUnit::Character:
        case TTextUnit::Word:
            return at.From - 1;
        case TTextUnit::Line:
            return Layout().PreviousStart(at.From);
    }
    return 0;
}

std::size_t TTextViewModel::NextUnitOffset(TTextRange at, TTextUnit unit) {
    switch (unit) {
        case TTextUnit::Whole:
            return FText->size();
        case TTextUnit::Character:
        case TTextUnit::Word:
            return at.To;
        case TTextUnit::Line: {
            const TDisplayLine line = LineHolding(at.From);
            return line.Last ? FText->size() : line.Next;
        }
    }
    return FText->size();
}

}  // namespace polinom
