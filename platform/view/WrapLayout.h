// Word wrap of an 8-bit text at a width, worked out only where it is asked for. A text may hold
// lines of many megabytes, so nothing here walks the whole text: a display line is found from a
// known start, and every start found is kept as a checkpoint from which later questions begin.
// Display lines are also numbered from the top: the count is worked out once per text and width,
// and numbered checkpoints along the way answer a line's number or a number's line from nearby.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace polinom {

struct TDisplayLine {
    std::size_t Start = 0;
    // End of what is drawn: before the line break, or where the wrap cut the line.
    std::size_t End = 0;
    // Where the following display line starts (past the CR LF of a line that ends in one).
    std::size_t Next = 0;
    // True for the text's last display line, which has no following one.
    bool Last = false;
};

class TWrapLayout {
public:
    // Widths of the 256 byte values in one font; every width is positive.
    using TAdvances = std::array<float, 256>;

    // The text is read where it lives, so it must outlive the layout or be replaced first.
    void SetText(const std::string* text);
    const std::string& Text() const { return *FText; }
    std::size_t Size() const { return FText->size(); }
    void SetMetrics(const TAdvances& advances, float width);
    float Width() const { return FWidth; }

    // The text from offset unchanged_prefix on is new: wrap decisions that read it are forgotten.
    void TextChanged(std::size_t unchanged_prefix);
    // Whether start, a display line's start before the change, still is one after it.
    bool StillStartsLine(std::size_t start, std::size_t unchanged_prefix) const;

    // The display line that begins at start, which must be a display line's start.
    TDisplayLine LineAt(std::size_t start);
    // The start of the display line before the one that begins at start (start > 0).
    std::size_t PreviousStart(std::size_t start);
    // The start of the display line holding offset; the text's size belongs to the last line.
    std::size_t StartOfLineContaining(std::size_t offset);

    float Advance(unsigned char byte) const { return FAdvances[byte]; }
    float WidthOf(std::size_t from, std::size_t to) const;
    // The offset in line nearest to x. On a line the wrap cut at a blank, the offset stays
    // before the last blank hanging at its end, as in Qt's text boxes.
    std::size_t OffsetAt(const TDisplayLine& line, float x) const;
    // Whether offset is the end of a line the wrap cut, which is also the next line's start.
    static bool IsCutEnd(const TDisplayLine& line, std::size_t offset) {
        return !line.Last && line.End == line.Next && offset == line.End;
    }

    // Display lines are numbered from 0 at the text's top. The number of display lines, at least 1.
    std::size_t LineCount();
    // The number of the display line holding offset; the text's size belongs to the last line.
    std::size_t LineNumberOf(std::size_t offset);
    // The start of display line number; past the last line, the last line's start.
    std::size_t StartOfLine(std::size_t number);

    // Display-line starts remembered so far, numbered or not, and display lines wrapped so far:
    // tests use them to see that work stays local.
    std::size_t CheckpointCount() const { return FStarts.size(); }
    std::size_t NumberedCheckpointCount() const { return FNumbered.size(); }
    std::size_t WrappedLineCount() const { return FWrapped; }

private:
    struct TNumberedStart {
        std::size_t Start = 0;
        std::size_t Number = 0;
    };

    // The display line from start, worked out without remembering it.
    TDisplayLine Wrap(std::size_t start);
    // Walks down from the nearest numbered checkpoint to the display line that is number or holds
    // offset, whichever comes first, numbering checkpoints on the way; the text's last line stops
    // the walk too, and the count is then known.
    TNumberedStart NumberedLine(std::size_t number, std::size_t offset);
    void ForgetNumbering(std::size_t keep_below);
    bool IsLineBreakAt(std::size_t at) const;
    // The display line from start whose drawn part ends at end: before a line break, at the
    // text's end, or where a cut was made.
    TDisplayLine LineEndingAt(std::size_t start, std::size_t end) const;
    // The display line from start on which the byte at overflow no longer fits.
    TDisplayLine CutLine(std::size_t start, std::size_t overflow, std::size_t last_break) const;
    TDisplayLine Remembered(const TDisplayLine& line);
    void Remember(std::size_t start);
    // The greatest remembered start at or before offset (0 when none).
    std::size_t CheckpointAtOrBefore(std::size_t offset) const;
    // The start of the logical line that holds the byte at offset - 1, searched back no further
    // than floor, which must itself be a display line's start.
    std::size_t LogicalLineStart(std::size_t floor, std::size_t offset) const;

    static const std::string kEmpty;
    const std::string* FText = &kEmpty;
    TAdvances FAdvances{};
    float FWidth = 0;
    // How far past a line's next start the wrap may have read to place it: one line's worth.
    std::size_t FLookAhead = 0;
    std::vector<std::size_t> FStarts;  // sorted; 0 is always a start and is not stored
    // Sorted both ways, from {0, 0}: starts whose line number is known, far enough apart that
    // there are few of them, near enough that a walk from one is short.
    std::vector<TNumberedStart> FNumbered{TNumberedStart{}};
    std::size_t FLineCount = 0;  // 0: not worked out since the text or the width changed
    std::size_t FWrapped = 0;
};

}  // namespace polinom
