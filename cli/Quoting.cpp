/*
 * Puts text between single quotes and shortens it when it is longer than 60 bytes.
 */
#include "cli/Quoting.h"

namespace polinom::cli {
namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongestQuoted = 60;
    constexpr std::string_view kCut = "...";
    std::string_view shown = text;
    if (text.size() > kLongestQuoted) {
        // Leaves 57 bytes before the dots; if byte 57 continues a character, end steps back to
        // that character's first byte.
        std::size_t end = kLongestQuoted - kCut.size();
        while (end > 0 && IsUtf8Continuation(text[end])) --end;
        shown = text.substr(0, end);
    }
    std::string quoted;
    quoted.reserve(shown.size() + kCut.size() + 2);
    quoted += '\'';
    quoted += shown;
    if (shown.size() < text.size()) quoted += kCut;
    quoted += '\'';
    return quoted;
}

}  // namespace polinom::cli
