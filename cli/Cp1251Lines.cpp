#include "Cp1251Lines.h"

#include <utility>

#include "CodePage1251.h"

namespace polinom::cli {
namespace {

// The bytes that a UTF-8 sequence begun with lead takes in all; 1 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return lead <= 0xF4 ? 4 : 1;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC2) return 2;
    return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// How many bytes at the end of text begin a UTF-8 character that needs more bytes than text
// still holds. Keeping them back is enough: a well-formed character never reaches over a byte
// that is no continuation, so the text before them converts as it would within the whole line.
std::size_t CutCharacterLength(std::string_view text) {
    constexpr std::size_t kLongestSequence = 4;
    for (std::size_t back = 1; back < kLongestSequence && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if (!IsContinuation(byte)) return SequenceLength(byte) > back ? back : 0;
    }
    return 0;
}

}  // namespace

void TCp1251LineCollector::AddPiece(std::string_view piece) {
    std::string joined;
    if (!FCutCharacter.empty()) {
        joined = std::exchange(FCutCharacter, {});
        joined += piece;
        piece = joined;
    }
    const std::size_t whole = piece.size() - CutCharacterLength(piece);
    // The line grows the string's own way, doubling. Growing fourfold would move and touch less,
    // but its larger last buffer, once freed, leads the C library to serve the component's large
    // blocks from its heap and keep them after use: measured at a million terms, 5 ms faster and
    // 18 MB more at the peak.
    FLine += Cp1251FromUtf8(piece.substr(0, whole));
    FCutCharacter.assign(piece.substr(whole));
}

void TCp1251LineCollector::EndLine() {
    // A character still cut short at the end of its line is malformed, and converts as such.
    FLine += Cp1251FromUtf8(std::exchange(FCutCharacter, {}));
    FLines.Add(FLine);
    FLine.clear();
}

}  // namespace polinom::cli
