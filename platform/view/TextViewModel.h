// What a read-only multi-line text box is, apart from drawing it: the wrap of its text, the line
// at its top, the caret and the selection, and how keys, clicks and scrolling move them. A window
// backend draws what this says is in view and turns its window system's input into these calls,
// so that every backend's text box behaves alike.
//
// The text is 8-bit text held elsewhere (a memo's, a message's). Nothing here walks the whole
// text: lines are found from the ones already known (see TWrapLayout).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/view/WrapLayout.h"

namespace polinom {

// What a double click selects is a run of these.
bool IsWordByte(char c);

// The window that shows a model: it gives the model its measures and hears of its changes.
class TTextViewHost {
public:
    virtual ~TTextViewHost() = default;
    // Gives the model its font's advances and text width (SetMetrics) and its line counts
    // (SetLineCounts) when they changed. Asked before every answer that depends on them: a hidden
    // window is not always told when its size or font changes.
    virtual void RefreshMetrics() = 0;
    // The top line, the caret or the selection changed: the window repaints and tells assistive
    // tools.
    virtual void ViewChanged() = 0;
    // The caret was moved by the user or a program: shown at once, its blink started anew.
    virtual void CaretMoved() {}
};

// A caret movement, as a text box's keys make them.
enum class TCaretMove {
    NextCharacter,
    PreviousCharacter,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd,
};

// What a screen reader asks the text in: a character, a word (what a double click selects; a
// character between words is a unit of its own), a display line without its line break, or the
// whole text.
enum class TTextUnit { Character, Word, Line, Whole };

struct TTextRange {
    std::size_t From = 0;
    std::size_t To = 0;
};

// What a display line draws, in three runs: plain from the line's start to SelectedFrom, selected
// to SelectedTo, plain again to DrawnEnd. Blanks hanging past the width are not drawn.
struct TLineRuns {
    std::size_t SelectedFrom = 0;
    std::size_t SelectedTo = 0;
    std::size_t DrawnEnd = 0;
};

// A stretch of a display line drawn in one way: its bytes, whether it shows selected, and where it
// starts and how wide it is, measured from the text area's left edge.
struct TDrawnRun {
    std::size_t From = 0;
    std::size_t To = 0;
    bool Selected = false;
    float X = 0;
    float Width = 0;
};

// A caret position. The end of a display line the wrap cut is also the next line's start: AtCut
// says the caret stands at the end of the first, as End and a drag to the right put it.
struct TCaretPlace {
    std::size_t Offset = 0;
    bool AtCut = false;
};

class TTextViewModel {
public:
    explicit TTextViewModel(TTextViewHost& host);

    // The text is read where it lives: it must outlive the model or be replaced first. The view
    // starts at its top with nothing selected.
    void SetText(const std::string* text);
    const std::string& Text() const { return *FText; }
    // The text from offset unchanged_prefix on is new; the view keeps its place when that is
    // still in the text.
    void TextChanged(std::size_t unchanged_prefix);

    // The font's advance of every byte and the width lines wrap at.
    void SetMetrics(const TWrapLayout::TAdvances& advances, float width);
    // Lines that fit whole in the text area, and lines of which some part shows.
    void SetLineCounts(int fully_visible, int visible);
    // The same from the text area's height and a line's height, in pixels; the line height is
    // kept for RowAt.
    void SetTextAreaHeight(int height, int line_height);
    // The display line (counted from the top) at y pixels below the text area's top; -1 above it.
    int RowAt(int y) const { return y < 0 ? -1 : y / FLineHeight; }
    float Width() const { return FLayout.Width(); }
    int FullyVisibleLineCount() const { return FFullyVisible; }
    // The wrap at the present metrics.
    TWrapLayout& Layout();

    std::size_t TopOffset() const { return FTop; }
    // Positive: towards the end. The view stops when the text's last line is in full view.
    void ScrollLines(int count);
    // Brings the display line that holds offset to the top, as far as the text reaches.
    void ScrollToOffset(std::size_t offset);
    // The display lines from the top down, count at most.
    std::vector<TDisplayLine> LinesFromTop(int count);
    std::vector<TDisplayLine> VisibleLines();

    std::size_t SelectionStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    std::size_t SelectionEnd() const { return FAnchor < FCaret ? FCaret : FAnchor; }
    bool HasSelection() const { return FAnchor != FCaret; }
    std::size_t Caret() const { return FCaret; }
    // Selects from anchor to caret and scrolls the caret into view.
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, FText->size()); }
    // The selected bytes, as the text holds them.
    std::string_view SelectedText() const;

    // Moves the caret as a key does; with extend, the selection follows it.
    void Move(TCaretMove move, bool extend);
    // Where a point falls: row counts display lines from the top (negative: above the text
    // area), x is measured from the text area's left edge.
    TCaretPlace PlaceAt(int row, float x);
    // A click puts the caret there, a shifted click or a drag extends the selection to it.
    void MoveCaret(TCaretPlace place, bool extend);
    // A double click: the word there, or just before it (see TTextUnit::Word); between two
    // separators, the one there.
    void SelectWordAt(int row, float x);

    // The runs line draws; the selection shows only where the window shows it (while focused).
    TLineRuns RunsOf(const TDisplayLine& line, bool show_selection);
    // What a window draws of line, left to right: those runs that hold any bytes, placed.
    std::vector<TDrawnRun> DrawnRunsOf(const TDisplayLine& line, bool show_selection);
    // How far from the text area's left edge offset stands on line (clamped to what line draws).
    float XOf(const TDisplayLine& line, std::size_t offset);
    // Whether the caret is drawn on line, and where the display line it stands on starts.
    bool CaretIsOn(const TDisplayLine& line) const;
    std::size_t CaretLineStart();
    // The display line that holds offset; the text's size belongs to the last line.
    TDisplayLine LineHolding(std::size_t offset);

    // The unit of text at offset, and where the one before and the one after begin.
    TTextRange UnitAt(std::size_t offset, TTextUnit unit);
    std::size_t PreviousUnitOffset(TTextRange at, TTextUnit unit);
    std::size_t NextUnitOffset(TTextRange at, TTextUnit unit);

    // Never between the CR and the LF of a line break.
    std::size_t ValidPosition(std::size_t offset) const;

private:
    std::size_t PreviousPosition(std::size_t offset) const;
    std::size_t NextPosition(std::size_t offset) const;
    TCaretPlace PlaceInLine(const TDisplayLine& line, float x) const;
    // The run of word bytes around offset, within its display line; empty between separators.
    TTextRange WordAround(std::size_t offset);
    void MoveCaretByLines(int count, bool extend);
    void EnsureCaretVisible();
    void Changed() { FHost.ViewChanged(); }

    static const std::string kNoText;
    TTextViewHost& FHost;
    const std::string* FText = &kNoText;
    TWrapLayout FLayout;
    int FFullyVisible = 1;
    int FVisible = 1;
    int FLineHeight = 1;
    std::size_t FTop = 0;
    std::size_t FCaret = 0;
    std::size_t FAnchor = 0;
    bool FCaretAtCut = false;
    float FDesiredX = -1;  // kept across moves up and down, as text boxes do
};

}  // namespace polinom
