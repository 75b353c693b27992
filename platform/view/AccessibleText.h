// How much of a text box's text assistive tools are handed at once, and what names it. A screen
// reader reads aloud near the caret; handing it megabytes on every query or change would only
// decode and copy them.
#pragma once

#include <cstddef>
#include <string_view>

namespace polinom {

// The most characters of the text handed over as one value or one announced change.
inline constexpr std::size_t kAccessibleTextLimit = std::size_t{64} * 1024;

// What a tool is handed as the text's value: its beginning, kAccessibleTextLimit characters at most.
inline std::string_view AccessibleTextPart(std::string_view text) { return text.substr(0, kAccessibleTextLimit); }

// A name is a short thing: a long message is named by its beginning, and read whole as its text.
inline constexpr std::size_t kAccessibleNameLimit = 4096;

// What a text view shows: a memo of a form, or a message box's message (a label on the box's face,
// or scrolled when it does not fit).
enum class TTextViewPurpose { Memo, Message };

// What names a text view to assistive tools: a memo its component's name, a message its own text,
// up to kAccessibleNameLimit characters, so that the box is read by what it says.
inline std::string_view AccessibleNameOf(TTextViewPurpose purpose, std::string_view text,
                                         std::string_view component_name) {
    return purpose == TTextViewPurpose::Message ? text.substr(0, kAccessibleNameLimit) : component_name;
}

}  // namespace polinom
