// Where and why a coefficient line does not read: the words for each way a line can fail, and a
// diagnosis for exactly the lines that the component refuses, never for one it reads.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/LineDiagnosis.h"
#include "component/ParseCoefficients.h"
#include "polinom/platform/SysUtils.h"
#include "tests/support/RowName.h"

namespace polinom::testing {
namespace {

using namespace std::string_literals;
using cli::DiagnoseLine;

// Turns the component's EConvertError into a yes or no. Another exception passes through and fails
// the test, so it is not taken for a refusal.
bool ComponentRefuses(std::string_view line, char delimiter) {
    try {
        static_cast<void>(ParseCoefficients(line, delimiter));
        return false;
    } catch (const EConvertError&) {
        return true;
    }
}

// One line with the whole message expected for it. The line is a std::string and not a C string,
// so that it may hold any byte.
struct DiagnosedLine {
    const char* name;
    std::string line;
    char delimiter;
    int line_number;
    std::string expected;
};

// GoogleTest finds this overload by the row's type and shows the line quoted, with control bytes
// escaped.
void PrintTo(const DiagnosedLine& row, std::ostream* os) { *os << ::testing::PrintToString(row.line); }

class LineDiagnosis : public ::testing::TestWithParam<DiagnosedLine> {};

// The refusal is asserted first: should the component come to read a row's line, the row fails
// with that reason and not with a difference of texts.
TEST_P(LineDiagnosis, SaysWhereAndWhy) {
    const DiagnosedLine& row = GetParam();
    ASSERT_TRUE(ComponentRefuses(row.line, row.delimiter)) << "the component reads this line";
    EXPECT_EQ(DiagnoseLine(row.line, row.delimiter, row.line_number), row.expected);
}

constexpr std::string_view kRange = "is outside the 32-bit range, -2147483648 to 2147483647";

// Failures of the line as a whole, which name no term. Columns count from 1: in '1,2,,' the last
// of the two closing delimiters is the fifth character, hence column 5.
INSTANTIATE_TEST_SUITE_P(
    WholeLine, LineDiagnosis,
    ::testing::Values(DiagnosedLine{"Empty", "", ',', 2, "line 2 is empty"},
                      DiagnosedLine{"OnlyDelimiters", ",,,", ',', 1, "line 1 holds only delimiters, no coefficient"},
                      DiagnosedLine{"EndsInTheDelimiter", "1,2,,", ',', 1,
                                    "line 1 ends in the delimiter ',' at column 5: a coefficient must follow it"},
                      DiagnosedLine{"EndsInTheBlankDelimiter", "1 2 ", ' ', 2,
                                    "line 2 ends in the delimiter ' ' at column 4: a coefficient must follow it"}),
    test_support::RowName());

// Failures of one term. Terms are counted without the empty stretches between delimiters, columns
// with them: in ',,,y1' the term is number 1 at column 4. In the last row the first two terms and
// their delimiters take 8 + 9 = 17 characters, so the third begins at column 18. A long term is
// cut to 57 characters and three dots. A delimiter right after a minus belongs to the term, as in
// '5-,3', but one after a plus ends it, as in '+,1'.
INSTANTIATE_TEST_SUITE_P(
    OneTerm, LineDiagnosis,
    ::testing::Values(
        DiagnosedLine{"DecimalPoint", "1,2.5,3", ',', 1, "line 1, term 2 at column 3: '2.5' is not an integer"},
        DiagnosedLine{"LetterAfterDigits", "12a", ',', 1, "line 1, term 1 at column 1: '12a' is not an integer"},
        DiagnosedLine{"ColumnCountsSkippedDelimiters", ",,,y1", ',', 2,
                      "line 2, term 1 at column 4: 'y1' is not an integer"},
        DiagnosedLine{"TabIsNoBlank", "\t1", ',', 1, "line 1, term 1 at column 1: '\t1' is not an integer"},
        DiagnosedLine{"OtherDelimiterInsideTheTerm", "1,2", ';', 1,
                      "line 1, term 1 at column 1: '1,2' is not an integer"},
        DiagnosedLine{"DelimiterTakenAfterMinus", "5-,3", ',', 1,
                      "line 1, term 1 at column 1: '5-,3' is not an integer"},
        DiagnosedLine{"JustAboveTheRange", "1,2147483648", ',', 1,
                      "line 1, term 2 at column 3: '2147483648' "s + std::string(kRange)},
        DiagnosedLine{"HexadecimalAboveTheRange", "$100000000", ',', 1,
                      "line 1, term 1 at column 1: '$100000000' "s + std::string(kRange)},
        DiagnosedLine{"MostNegativeWithOneMinus", "-2147483648", ',', 1,
                      "line 1, term 1 at column 1: '-2147483648' "s + std::string(kRange) +
                          " (a minus is dropped before the number is read: write the most negative value as "
                          "'--2147483648')"},
        DiagnosedLine{"LoneMinusEndsTheLine", "1,-", ',', 1,
                      "line 1, term 2 at column 3: '-' is a lone sign with no digits"},
        DiagnosedLine{"LonePlus", "+,1", ',', 1, "line 1, term 1 at column 1: '+' is a lone sign with no digits"},
        DiagnosedLine{"TwoMinuses", "1,--", ',', 1, "line 1, term 2 at column 3: '--' is a lone sign with no digits"},
        DiagnosedLine{"SignAfterBlanks", "1, -", ',', 1,
                      "line 1, term 2 at column 3: ' -' is a lone sign with no digits"},
        DiagnosedLine{"OnlyBlanks", "1,  ", ',', 1, "line 1, term 2 at column 3: '  ' holds only blanks"},
        DiagnosedLine{"BlankAfterTheNumber", "1 ,2", ',', 1,
                      "line 1, term 1 at column 1: '1 ' has a blank after its number"},
        DiagnosedLine{"HexadecimalPrefixAlone", "1,x", ',', 1,
                      "line 1, term 2 at column 3: 'x' is a hexadecimal prefix with no digits"},
        DiagnosedLine{"ZeroXAlone", "0x", ',', 1,
                      "line 1, term 1 at column 1: '0x' is a hexadecimal prefix with no digits"},
        DiagnosedLine{"CarriageReturnShownEscaped", "1\r", ',', 1,
                      "line 1, term 1 at column 1: '1\\r' is not an integer"},
        DiagnosedLine{"CyrillicShownAsTyped", "1,\xDF", ',', 1, "line 1, term 2 at column 3: 'Я' is not an integer"},
        DiagnosedLine{"LongTermOnlyBegins", "1," + std::string(100, 'a'), ',', 1,
                      "line 1, term 2 at column 3: '" + std::string(57, 'a') + "...' is not an integer"},
        DiagnosedLine{"FirstRefusedTermOfSeveral", "1,a,b", ',', 1,
                      "line 1, term 2 at column 3: 'a' is not an integer"},
        DiagnosedLine{"AfterTheWordAtATimeReading", "1234567,-1234567,12345678901", ',', 1,
                      "line 1, term 3 at column 18: '12345678901' "s + std::string(kRange)}),
    test_support::RowName());

// Checks both directions at once: a refused line without a diagnosis fails, and so does a
// diagnosis for a line that reads. The wording is left to the tables above, so the line number 1
// is arbitrary.
void ExpectDiagnosedExactlyWhenRefused(const std::string& line, char delimiter) {
    const bool refused = ComponentRefuses(line, delimiter);
    EXPECT_EQ(DiagnoseLine(line, delimiter, 1).has_value(), refused)
        << ::testing::PrintToString(line) << " with the delimiter '" << delimiter << "'"
        << (refused ? " is refused by the component" : " is read by the component");
}

// Every line of up to four characters from the characters that matter to the tokenizer and to
// StrToInt, alone and after tokens read a word at a time, with each delimiter.
TEST(LineDiagnosisAgreement, DiagnosedExactlyWhenTheComponentRefuses) {
    // The s suffix keeps the closing NUL as the tenth character; built from a plain literal, the
    // string would stop before it.
    const std::string alphabet = "10-+, x$a\0"s;
    std::vector<std::string> lines = {""};
    // Each pass appends every character to the lines that the pass before added, which lie in
    // [begin, end). From the empty line come 10, 100, 1000 and 10000 more, 11111 in all.
    for (std::size_t begin = 0, length = 1; length <= 4; ++length) {
        // Taken before the pass adds lines; with lines.size() in the loop's condition the new
        // lines would be extended too, without end.
        const std::size_t end = lines.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (const char c : alphabet) lines.push_back(lines[i] + c);
        }
        begin = end;
    }
    // Lines that the loop above cannot build, being longer than four characters or using digits
    // outside the alphabet: the edges of the 32-bit range in decimal and hexadecimal, leading
    // zeros, a minus after a digit.
    for (const std::string boundary : {"2147483647", "2147483648", "-2147483648", "--2147483648", "$FFFFFFFF",
                                       "$100000000", "0x7fffffff", "X0000000000001", "007", "5-", "1 2"}) {
        lines.push_back(boundary);
    }
    // Both delimiters are in the alphabet, so each is tried as the delimiter and as an ordinary
    // character within a term.
    for (const char delimiter : {',', ' '}) {
        for (const std::string& line : lines) {
            ExpectDiagnosedExactlyWhenRefused(line, delimiter);
            // With the comma, the line follows two complete terms. With the blank, the prefix does
            // not split and runs on into the line's first term.
            ExpectDiagnosedExactlyWhenRefused("1234567,-1234567," + line, delimiter);
        }
    }
}

// An option written among the lines is refused by name, not read as a line: that refuses no
// polynomial only as long as no option's spelling reads as coefficients.
TEST(LineDiagnosisAgreement, NoOptionSpellingReadsAsALine) {
    // The spellings are listed by hand, so a new option needs an entry here.
    for (const char* spelling : {"--trace", "--raw", "--help", "--version", "-d", "--delimiter", "--delimiter=,",
                                 "--delimiter= ", "--trace=1", "--raw=1", "--"}) {
        // A delimiter may occur in the spelling itself and divide it: '--delimiter=,' with ','
        // ends in its delimiter, and must be refused all the same.
        for (const char delimiter : {' ', ',', '.', ';'}) {
            EXPECT_TRUE(ComponentRefuses(spelling, delimiter)) << spelling << " with '" << delimiter << "'";
        }
    }
}

}  // namespace
}  // namespace polinom::testing
