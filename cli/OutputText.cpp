#include "cli/OutputText.h"

#include <algorithm>
#include <string>

#include "polinom/platform/CodePage1251.h"

namespace polinom::cli {
namespace {

bool IsUpperHalf(char c) { return static_cast<unsigned char>(c) >= 0x80; }

std::size_t EndOfUpperHalfRun(std::string_view text, std::size_t start) {
    while (start < text.size() && IsUpperHalf(text[start])) ++start;
    return start;
}

bool IsPlain(char c) { return !IsUpperHalf(c) && c != '\r'; }

// Fast path: a branch-free OR over fixed blocks that the compiler vectorises, pinned against the
// byte-by-byte loop by WriteUtf8WithLineFeedsConverts.AsAWhole/SpecialBytesAtBlockEdges.
// Whether kBlockSize bytes from block on are all plain. It looks at every byte without stopping
// early, which lets the compiler check many bytes at once.
constexpr std::size_t kBlockSize = 64;
bool IsPlainBlock(const char* block) {
    // Byte-wide, so that the compiler checks a whole vector register of bytes per step.
    unsigned char special = 0;
    for (std::size_t k = 0; k < kBlockSize; ++k) {
        const auto byte = static_cast<unsigned char>(block[k]);
        special |= static_cast<unsigned char>((byte & 0x80U) | (byte == '\r' ? 1U : 0U));
    }
    return special == 0;
}

// Plain ASCII that goes out as it is: everything up to a CR or a byte of the upper half.
std::size_t EndOfPlainRun(std::string_view text, std::size_t start) {
    while (text.size() - start >= kBlockSize && IsPlainBlock(text.data() + start)) start += kBlockSize;
    while (start < text.size() && IsPlain(text[start])) ++start;
    return start;
}

}  // namespace

std::error_code WriteUtf8WithLineFeeds(TLendingWriter& writer, std::string_view memo_text) {
    // Nearly all of a result is plain ASCII, which goes out straight from the memo's text in large
    // writes: only the line breaks and the captions' letters are converted on the way. A run is
    // looked at and written a pipe's worth at a time, so that it is still in the processor's cache
    // when it is copied.
    constexpr std::size_t kLookedAtOnce = std::size_t{1} << 20;
    std::size_t i = 0;
    while (i < memo_text.size()) {
        const std::size_t plain_end =
            EndOfPlainRun(memo_text.substr(0, std::min(memo_text.size(), i + kLookedAtOnce)), i);
        if (const std::error_code error = writer.Lend(memo_text.substr(i, plain_end - i))) return error;
        i = plain_end;
        if (i == memo_text.size()) break;
        if (memo_text[i] == '\r') {
            const bool line_break = i + 1 < memo_text.size() && memo_text[i + 1] == '\n';
            if (const std::error_code error = writer.Copy(line_break ? "\n" : "\r")) return error;
            i += line_break ? 2 : 1;
            continue;
        }
        const std::size_t upper_end = EndOfUpperHalfRun(memo_text, i);
        if (const std::error_code error = writer.Copy(Utf8FromCp1251(memo_text.substr(i, upper_end - i)))) return error;
        i = upper_end;
    }
    return writer.Flush();
}

std::error_code WriteAsItIs(TLendingWriter& writer, std::string_view memo_text) {
    if (const std::error_code error = writer.Lend(memo_text)) return error;
    return writer.Flush();
}

}  // namespace polinom::cli
