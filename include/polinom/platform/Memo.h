/// @file
/// The multi-line edit control. It holds its 8-bit text itself, lines separated by CR LF; a
/// window, when it has one, only mirrors that text.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "polinom/PolinomExport.h"
#include "polinom/platform/Controls.h"
#include "polinom/platform/StringList.h"

namespace polinom {

class TCustomMemo;

/// The memo's text seen as a list of lines (TCustomMemo::Lines).
class POLINOM_EXPORT TMemoLines : public TStrings {
public:
    /// The lines of memo's text; it lives as long as the memo.
    explicit TMemoLines(TCustomMemo& memo) : FMemo(memo) {}

    /// The memo's LineCount.
    int Count() const override;
    AnsiString Get(int index) const override;
    /// Appends line as the memo's last line. On a text that ends in a line of its own (an
    /// unfinished line) the break comes first: "a" + Add("b") gives "a" CR LF "b"; on an empty
    /// text, or one ending in CR LF, the line and its break: "a" CR LF + Add("b") gives
    /// "a" CR LF "b" CR LF.
    int Add(AnsiString line) override;
    /// Empties the memo's text.
    void Clear() override;
    /// The text exactly as held, with no line break added at its end.
    AnsiString Text() const override;
    /// Replaces the memo's text with text, as it stands.
    void SetText(std::string_view text) override;

private:
    TCustomMemo& FMemo;
};

/// A multi-line text box: its text, which a window shows with the usual keys, selection,
/// clipboard and what screen readers read, and which the program alone changes when it is
/// read-only.
class POLINOM_EXPORT TCustomMemo : public TWinControl {
public:
    /// An empty memo owned by AOwner.
    explicit TCustomMemo(TComponent* AOwner);
    /// Closes its window while the text the window shows still exists.
    ~TCustomMemo() override;
    /// Its stored properties: a control's, and ReadOnly and Lines.
    static const TClassInfo& ClassInfo();

    /// Whether the user cannot change the text in its window; false unless set.
    bool ReadOnly() const { return FReadOnly; }
    /// Sets ReadOnly; a window it has follows.
    void SetReadOnly(bool value);

    /// The text as a list of lines, to read or change line by line.
    TStrings* Lines() const { return &FLines; }
    /// The whole text, lines apart by CR LF.
    const AnsiString& Text() const { return FText; }
    /// Lines of the text; a CR LF at its very end closes the last line rather than opening one.
    int LineCount() const;
    /// Replaces the whole text; a window it has shows the new one.
    void SetText(std::string_view text);
    /// Empties the whole text.
    void Clear() { SetText({}); }
    /// Extends the text at its end, without a line break; costs what the piece costs.
    void AppendText(std::string_view piece);
    /// Extends the text at its end by size bytes that fill writes in place, without a line break
    /// and without filling them first: fill is called once with the whole room and must have
    /// written every byte of it when it returns (from threads of its own if it likes). When fill raises,
    /// the text is left as it was. A text longer than a string holds (2 GB in a 32-bit program)
    /// raises std::bad_alloc, as memory running out does, and fill is not called.
    void AppendInPlace(std::size_t size, const std::function<void(std::span<char>)>& fill);
    /// Makes room for the text to grow to size bytes without moving. More than a string holds
    /// raises std::bad_alloc.
    void ReserveText(std::size_t size);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) override;

private:
    // Counts the line breaks of what was appended after the first unchanged bytes, and notifies.
    void TextAppended(std::size_t unchanged);
    void TextChanged(std::size_t unchanged_prefix);

    AnsiString FText;
    std::size_t FLineBreaks = 0;  // kept as the text changes, so counting lines costs nothing
    bool FReadOnly = false;
    mutable TMemoLines FLines{*this};
};

}  // namespace polinom
