// Text handed to the clipboard: the 8-bit text decoded, with the line ends programs on the
// platform expect (LF on X11, as Qt's own text widgets give it; CR LF on Windows, as Windows
// programs paste it). The text itself keeps its CR LF.
#pragma once

#include <string>
#include <string_view>

namespace polinom {

enum class TClipboardLineEnds { CrLf, Lf };

constexpr TClipboardLineEnds ClipboardLineEndsOnThisPlatform() {
#if defined(_WIN32)
    return TClipboardLineEnds::CrLf;
#else
    return TClipboardLineEnds::Lf;
#endif
}

std::u16string ClipboardTextOf(std::string_view cp1251,
                               TClipboardLineEnds line_ends = ClipboardLineEndsOnThisPlatform());

}  // namespace polinom
