#include "polinom/platform/CodePage1251.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace polinom {
namespace {

// Code points of the bytes 80 to FF. The byte 98 has no character of its own; it maps to
// U+0098 so that every byte survives a round trip.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

const std::unordered_map<char32_t, char>& ByteOfCodePoint() {
    static const auto table = [] {
        std::unordered_map<char32_t, char> map;
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i) map[kUpperHalf[i]] = static_cast<char>(0x80 + i);
        return map;
    }();
    return table;
}

// Fast path: a branch-free OR over fixed blocks that the compiler vectorises, pinned against a
// byte-by-byte conversion by CodePage1251.BlockScanFindsAnUpperHalfByteAtEveryOffset.
// The end of the run of ASCII bytes (below 0x80) that starts at position. Text is nearly all
// ASCII (digits and delimiters), often megabytes of it: a run is found a block at a time, every
// byte of a block looked at without stopping early so that the compiler checks them together,
// and then copied at once rather than byte by byte.
std::size_t EndOfAsciiRun(std::string_view text, std::size_t position) {
    constexpr std::size_t kBlockSize = 32;
    for (; text.size() - position >= kBlockSize; position += kBlockSize) {
        unsigned char any = 0;  // byte-wide, so that the compiler checks a vector register of bytes per step
        for (std::size_t k = 0; k < kBlockSize; ++k) any |= static_cast<unsigned char>(text[position + k]);
        if ((any & 0x80U) != 0) break;
    }
    while (position < text.size() && static_cast<unsigned char>(text[position]) < 0x80) ++position;
    return position;
}

// Decodes one well-formed UTF-8 sequence at text[position]; returns its length, or 0 when the
// bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t position, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[position + i]); };
    const unsigned char lead = byte(0);
    // A lead byte's sequence length, the bits it gives the code point, and the least code point
    // that needs that length (anything less is an overlong form).
    struct TLead {
        std::size_t Length;
        unsigned char Bits;
        char32_t Minimum;
    };
    TLead form{};
    if (lead >= 0xC2 && lead <= 0xDF) {
        form = {2, 0x1F, 0x80};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        form = {3, 0x0F, 0x800};
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        form = {4, 0x07, 0x10000};
    } else {
        return 0;
    }
    const std::size_t length = form.Length;
    code = lead & form.Bits;
    if (position + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < form.Minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string Utf8FromCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t ascii_end = EndOfAsciiRun(text, position);
        out.append(text.substr(position, ascii_end - position));
        for (position = ascii_end; position < text.size() && static_cast<unsigned char>(text[position]) >= 0x80;
             ++position) {
            AppendUtf8(out, kUpperHalf[static_cast<unsigned char>(text[position]) - 0x80]);
        }
    }
    return out;
}

AnsiString Cp1251FromUtf8(std::string_view text) {
    AnsiString out;
    out.reserve(text.size());
    AppendCp1251FromUtf8(out, text);
    return out;
}

void AppendCp1251FromUtf8(AnsiString& out, std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            const std::size_t ascii_end = EndOfAsciiRun(text, position);
            out.append(text.substr(position, ascii_end - position));
            position = ascii_end;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(text, position, code);
        if (length == 0) {
            out += '?';
            ++position;
            continue;
        }
        const auto& table = ByteOfCodePoint();
        const auto found = table.find(code);
        out += found != table.end() ? found->second : '?';
        position += length;
    }
}

char16_t Utf16OfCp1251(char byte) {
    const auto unsigned_byte = static_cast<unsigned char>(byte);
    return unsigned_byte < 0x80 ? static_cast<char16_t>(unsigned_byte)
                                : static_cast<char16_t>(kUpperHalf[unsigned_byte - 0x80]);
}

std::u16string Utf16FromCp1251(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = Utf16OfCp1251(text[i]);
    return out;
}

}  // namespace polinom
