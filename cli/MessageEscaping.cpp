/*
 * Copies the text byte by byte and doubles a backslash as well, so that a typed backslash followed
 * by n stays distinct from an escaped line feed.
 */
#include "cli/MessageEscaping.h"

namespace polinom::cli {

std::string EscapeMessage(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace polinom::cli
