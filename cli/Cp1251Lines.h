// Lines of UTF-8 input, taken piece by piece, added to a list as code page 1251 lines.
#pragma once

#include <string>
#include <string_view>

#include "cli/InputLines.h"
#include "polinom/platform/StringList.h"

namespace polinom::cli {

class TCp1251LineCollector final : public TLineReceiver {
public:
    // expected_bytes: what the input still holds, when known (0 when not); a line of millions of
    // characters is then gathered in one buffer instead of one that doubles again and again.
    explicit TCp1251LineCollector(TStrings& lines, std::size_t expected_bytes = 0)
        : FLines(lines), FBytesLeft(expected_bytes) {}

    // Converts piece as Cp1251FromUtf8 converts the whole line: a character that the end of
    // piece cuts in two is converted once its other part has come.
    void AddPiece(std::string_view piece) override;
    // Adds the line to the list.
    void EndLine() override;

private:
    // Room for added more bytes in FLine.
    void MakeRoom(std::size_t added);

    TStrings& FLines;
    // What the input still holds from the current piece on, as far as known.
    std::size_t FBytesLeft;
    // The line so far, converted; moved into the list when it ends.
    AnsiString FLine;
    // The first bytes of a UTF-8 character that the last piece cut short: at most three.
    std::string FCutCharacter;
};

}  // namespace polinom::cli
