// The multi-line edit control. It holds its 8-bit text itself, lines separated by CR LF; a
// window, when it has one, only mirrors that text.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "polinom/PolinomExport.h"
#include "polinom/platform/Controls.h"
#include "polinom/platform/StringList.h"

namespace polinom {

class TCustomMemo;

// The memo's text seen as a list of lines.
class POLINOM_EXPORT TMemoLines : public TStrings {
public:
    explicit TMemoLines(TCustomMemo& memo) : FMemo(memo) {}

    int Count() const override;
    AnsiString Get(int index) const override;
    // Appends line as the memo's last line. On a text that ends in a line of its own (an
    // unfinished line) the break comes first: "a" + Add("b") gives "a" CR LF "b"; on an empty
    // text, or one ending in CR LF, the line and its break: "a" CR LF + Add("b") gives
    // "a" CR LF "b" CR LF.
    int Add(AnsiString line) override;
    void Clear() override;
    // The text exactly as held, with no line break added at its end.
    AnsiString Text() const override;
    void SetText(std::string_view text) override;

private:
    TCustomMemo& FMemo;
};

class POLINOM_EXPORT TCustomMemo : public TWinControl {
public:
    explicit TCustomMemo(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    TStrings* Lines() const { return &FLines; }
    const AnsiString& Text() const { return FText; }
    // Lines of the text; a CR LF at its very end closes the last line rather than opening one.
    int LineCount() const;
    void SetText(std::string_view text);
    // Empties the whole text.
    void Clear() { SetText({}); }
    // Extends the text at its end, without a line break; costs what the piece costs.
    void AppendText(std::string_view piece);
    // Extends the text at its end by size bytes that fill writes in place, without a line break
    // and without filling them first: fill is called once with the whole room and must have
    // written every byte of it when it returns (from threads of its own if it likes). When fill raises,
    // the text is left as it was. A text longer than a string holds (2 GB in a 32-bit program)
    // raises std::bad_alloc, as memory running out does, and fill is not called.
    void AppendInPlace(std::size_t size, const std::function<void(std::span<char>)>& fill);
    // Makes room for the text to grow to size bytes without moving. More than a string holds
    // raises std::bad_alloc.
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
