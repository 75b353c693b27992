#include "cli/Cp1251Lines.h"

#include <algorithm>
#include <utility>

#include "polinom/platform/CodePage1251.h"
#include "system/HugePages.h"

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
    const std::size_t taken = piece.size();
    std::string joined;
    if (!FCutCharacter.empty()) {
        joined = std::exchange(FCutCharacter, {});
        joined += piece;
        piece = joined;
    }
    const std::size_t whole = piece.size() - CutCharacterLength(piece);
    MakeRoom(whole);
    AppendCp1251FromUtf8(FLine, piece.substr(0, whole));
    FCutCharacter.assign(piece.substr(whole));
    FBytesLeft -= std::min(FBytesLeft, taken);
}

void TCp1251LineCollector::MakeRoom(std::size_t added) {
    const std::size_t needed = FLine.size() + added;
    if (needed <= FLine.capacity()) return;
    // A line doubles while it is short; once longer than one block read, it takes room for the
    // rest of the input at once, which a line of code page 1251 never outgrows: each UTF-8 byte
    // gives at most one. Its bytes are then copied once, from the block, not again each time it
    // doubles, and every page of its room is first touched where it stays.
    constexpr std::size_t kLongLine = kInputBlockSize;
    std::size_t room = std::max(needed, 2 * FLine.capacity());
    if (room >= kLongLine) room = std::max(room, FLine.size() + FBytesLeft);
    ReserveWithHugePages(FLine, room);
}

void TCp1251LineCollector::EndLine() {
    // A character still cut short at the end of its line is malformed, and converts as such.
    AppendCp1251FromUtf8(FLine, std::exchange(FCutCharacter, {}));
    FLines.Add(std::exchange(FLine, {}));
}

}  // namespace polinom::cli
