// UTF-8 lines that arrive in pieces, gathered as code page 1251 lines: a character that the end
// of a piece cuts in two must convert as if the line had come whole.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MemoryStream.h"
#include "cli/Cp1251Lines.h"
#include "cli/InputLines.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/StringList.h"
#include "system/HugePages.h"
#include "tests/support/HugePageAdvice.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

using cli::TCp1251LineCollector;

std::vector<std::string> LinesOf(const TStringList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Line(i));
    return lines;
}

// Cyrillic letters, the euro sign, characters the code page lacks, and malformed bytes: a
// truncated sequence, a lone continuation byte, an overlong form.
const std::string kMixedLine =
    "1,Я\xE2\x82\xAC,中😀;\xD0"
    "x\xBF\xC0\xAF,Ё";

TEST(Cp1251LineCollector, LineCutAnywhereConvertsAsTheWholeLine) {
    const AnsiString whole = Cp1251FromUtf8(kMixedLine);
    ASSERT_EQ(whole, "1,\xDF\x88,??;?x???,\xA8");
    for (std::size_t first = 0; first <= kMixedLine.size(); ++first) {
        for (std::size_t second = first; second <= kMixedLine.size(); ++second) {
            SCOPED_TRACE(::testing::Message() << "cut at " << first << " and " << second);
            TStringList list;
            TCp1251LineCollector collector(list);
            const std::string_view line = kMixedLine;
            collector.AddPiece(line.substr(0, first));
            collector.AddPiece(line.substr(first, second - first));
            collector.AddPiece(line.substr(second));
            collector.EndLine();
            EXPECT_EQ(LinesOf(list), std::vector<std::string>{whole});
        }
    }
}

TEST(Cp1251LineCollector, CharacterCutShortAtLineEndStaysInItsLine) {
    TStringList list;
    TCp1251LineCollector collector(list);
    collector.AddPiece("1\xD0");  // the first byte of "П"
    collector.EndLine();
    collector.AddPiece("\x9F");  // what would have been its second byte
    collector.AddPiece("2");
    collector.EndLine();
    collector.EndLine();
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"1?", "?2", ""}));
}

// A Cyrillic letter at every place in a long ASCII run: in blocks of seven bytes letters fall on
// the edges of the blocks read, in large blocks on every place within the runs of ASCII that the
// conversion finds and copies at once.
TEST(Cp1251LineCollector, LetterAnywhereInLongAsciiLinesFromAStream) {
    std::string input;
    std::vector<std::string> expected;
    for (std::size_t before = 0; before < 100; ++before) {
        input += std::string(before, '7') + "Ж" + std::string(100 - before, ',') + "\r\n";
        expected.push_back(std::string(before, '7') + "\xC6" + std::string(100 - before, ','));
    }
    for (const std::size_t block_size : {std::size_t{7}, cli::kInputBlockSize}) {
        SCOPED_TRACE(block_size);
        TInputStream stream(input);
        TStringList list;
        TCp1251LineCollector collector(list);
        EXPECT_FALSE(cli::ReadInputLines(stream.Get(), collector, block_size));
        EXPECT_EQ(LinesOf(list), expected);
    }
}

// The input's size, when known, lets a long line take its room at once. A size that is right,
// too small, too large or unknown must not change the lines.
TEST(Cp1251LineCollector, LongLinesWhateverTheExpectedSize) {
    const std::string long_line = "Ж" + std::string(3 << 20, '5') + "Ж";
    const std::string input = long_line + "\n1,2\n" + long_line + "\n";
    const std::string converted = "\xC6" + std::string(3 << 20, '5') + "\xC6";
    for (const std::size_t expected_bytes : {input.size(), std::size_t{0}, std::size_t{1000}, input.size() * 4}) {
        SCOPED_TRACE(expected_bytes);
        TInputStream stream(input);
        TStringList list;
        TCp1251LineCollector collector(list, expected_bytes);
        EXPECT_FALSE(cli::ReadInputLines(stream.Get(), collector));
        ASSERT_EQ(list.Count(), 3);
        EXPECT_SAME_TEXT(list.Line(0), converted);
        EXPECT_EQ(list.Line(1), "1,2");
        EXPECT_SAME_TEXT(list.Line(2), converted);
    }
}

// A long line takes its room at once, advised for huge pages before the rest of it is read in. What
// the line held while short, well under a megabyte, was written before and keeps its small pages.
TEST(Cp1251LineCollector, LongLinesRoomIsAdvised) {
    if (const std::string reason = test_support::WhyNoHugePages(); !reason.empty()) GTEST_SKIP() << reason;
    constexpr std::size_t kWrittenWhileShort = std::size_t{1} << 20;
    const std::string input = std::string(3 * kLeastHugePageBuffer, '5') + "\n";
    TInputStream stream(input);
    TStringList list;
    TCp1251LineCollector collector(list, input.size());
    EXPECT_FALSE(cli::ReadInputLines(stream.Get(), collector));
    ASSERT_EQ(list.Count(), 1);
    const std::string_view line = list.Line(0);
    EXPECT_TRUE(test_support::EveryHugePageAdvised(line.data() + kWrittenWhileShort, line.size() - kWrittenWhileShort));
}

}  // namespace
}  // namespace polinom::testing
