#include "OutputText.h"

#include "CodePage1251.h"

namespace polinom::cli {
namespace {

bool IsUpperHalf(char c) { return static_cast<unsigned char>(c) >= 0x80; }

std::size_t EndOfUpperHalfRun(std::string_view text, std::size_t start) {
    while (start < text.size() && IsUpperHalf(text[start])) ++start;
    return start;
}

bool IsPlain(char c) { return !IsUpperHalf(c) && c != '\r'; }

// Whether kBlockSize bytes from block on are all plain. It looks at every byte without stopping
// early, which lets the compiler check many bytes at once.
constexpr std::size_t kBlockSize = 64;
bool IsPlainBlock(const char* block) {
    unsigned special = 0;
    for (std::size_t k = 0; k < kBlockSize; ++k) {
        const auto byte = static_cast<unsigned char>(block[k]);
        special |= (byte & 0x80U) | (byte == '\r' ? 1U : 0U);
    }
    return special == 0;
}

std::size_t CountUpperHalf(std::string_view text) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (; text.size() - start >= kBlockSize; start += kBlockSize) {
        unsigned in_block = 0;
        for (std::size_t k = 0; k < kBlockSize; ++k) in_block += static_cast<unsigned char>(text[start + k]) >> 7U;
        count += in_block;
    }
    for (; start < text.size(); ++start) count += IsUpperHalf(text[start]) ? 1 : 0;
    return count;
}

// Plain ASCII that goes out as it is: everything up to a CR or a byte of the upper half.
std::size_t EndOfPlainRun(std::string_view text, std::size_t start) {
    while (text.size() - start >= kBlockSize && IsPlainBlock(text.data() + start)) start += kBlockSize;
    while (start < text.size() && IsPlain(text[start])) ++start;
    return start;
}

}  // namespace

std::string Utf8WithLineFeeds(std::string_view memo_text) {
    // A byte of the upper half takes at most three bytes in UTF-8. Reserving for that once keeps a
    // result of millions of terms from being copied again while it grows.
    const std::size_t upper_half = CountUpperHalf(memo_text);
    std::string text;
    text.reserve(memo_text.size() + 2 * upper_half);
    std::size_t i = 0;
    while (i < memo_text.size()) {
        const std::size_t plain_end = EndOfPlainRun(memo_text, i);
        text.append(memo_text.substr(i, plain_end - i));
        i = plain_end;
        if (i == memo_text.size()) break;
        if (memo_text[i] == '\r') {
            const bool line_break = i + 1 < memo_text.size() && memo_text[i + 1] == '\n';
            if (!line_break) text += '\r';
            ++i;
            continue;
        }
        // Only the captions are outside ASCII: short runs, converted run by run.
        const std::size_t upper_end = EndOfUpperHalfRun(memo_text, i);
        text += Utf8FromCp1251(memo_text.substr(i, upper_end - i));
        i = upper_end;
    }
    return text;
}

}  // namespace polinom::cli
