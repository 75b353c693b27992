// Lines of UTF-8 input, taken piece by piece, added to a list as code page 1251 lines.
#pragma once

#include <string>
#include <string_view>

#include "InputLines.h"
#include "StringList.h"

namespace polinom::cli {

class TCp1251LineCollector final : public TLineReceiver {
public:
    explicit TCp1251LineCollector(TStrings& lines) : FLines(lines) {}

    // Converts piece as Cp1251FromUtf8 converts the whole line: a character that the end of
    // piece cuts in two is converted once its other part has come.
    void AddPiece(std::string_view piece) override;
    // Adds the line to the list.
    void EndLine() override;

private:
    TStrings& FLines;
    // The line so far, converted; kept with its memory from line to line, so that the next line
    // of about the same length is gathered without growing again.
    AnsiString FLine;
    // The first bytes of a UTF-8 character that the last piece cut short: at most three.
    std::string FCutCharacter;
};

}  // namespace polinom::cli
