// What a screen reader reads of a memo view: a read-only multi-line text area (or, in a message
// box, a label) with the text interface assistive tools query, and the announcements of its
// text, caret and selection changes. The text is code page 1251, one byte per character, and
// every character of that code page is one UTF-16 unit, so offsets are byte offsets: only the
// range asked for is ever decoded.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <string_view>

class QAccessibleEvent;

namespace polinom {

class TMemoView;

// Makes Qt's accessibility ask us for every memo view; the first call does it.
void InstallMemoViewAccessibility();

// The characters of code page 1251 text, one UTF-16 unit per byte.
QString AccessibleTextOf(std::string_view text);

// Tells assistive tools what changed in a view since its last announcement. It costs a few
// comparisons while no tool listens.
class TMemoViewAnnouncer {
public:
    // The text from unchanged_prefix on is new; announced by the next Announce.
    void TextChanged(std::size_t unchanged_prefix);
    void Announce(TMemoView& view);

    // Where announcements go: to Qt's accessibility while an assistive tool listens (when
    // listener is empty, the default), or to listener. Qt's offscreen platform never listens,
    // so tests hear the announcements this way.
    static void SetListener(std::function<void(QAccessibleEvent&)> listener);

private:
    std::size_t FSize = 0;
    std::size_t FCaret = 0;
    std::size_t FSelectionStart = 0;
    std::size_t FSelectionEnd = 0;
    std::size_t FChangedFrom = 0;
    bool FTextChanged = false;
};

}  // namespace polinom
