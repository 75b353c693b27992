// The memo's text written out piece by piece: converted as a whole would be, whatever the pieces,
// and the first write error reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>

#include "MemoryStream.h"
#include "OutputText.h"
#include "RowName.h"

namespace polinom::testing {
namespace {

using cli::WriteUtf8WithLineFeeds;

struct ConvertedText {
    const char* name;
    std::string memo_text;
    std::string expected_output;
};

void PrintTo(const ConvertedText& row, std::ostream* os) { *os << ::testing::PrintToString(row.memo_text); }

class WriteUtf8WithLineFeedsConverts : public ::testing::TestWithParam<ConvertedText> {};

// Pieces of one to a few bytes put a piece's end at every place of a short text, between the CR
// and the LF of a line break too.
TEST_P(WriteUtf8WithLineFeedsConverts, InPiecesOfAnySize) {
    const ConvertedText& row = GetParam();
    for (const std::size_t piece_size :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, cli::kOutputPieceSize}) {
        SCOPED_TRACE(piece_size);
        TOutputStream stream;
        EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), row.memo_text, piece_size));
        EXPECT_EQ(stream.Written(), row.expected_output);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WriteUtf8WithLineFeedsConverts,
    ::testing::Values(ConvertedText{"Empty", "", ""},
                      ConvertedText{"CrLfBecomesLf", "1+2*(x^1)\r\n\r\n3\r\n", "1+2*(x^1)\n\n3\n"},
                      ConvertedText{"LoneCarriageReturnsStay", "a\rb\r\r\nc\r", "a\rb\r\nc\r"},
                      ConvertedText{"LineFeedAloneStays", "a\nb", "a\nb"},
                      ConvertedText{"CaptionsInUtf8",
                                    "\xCF\xEE\xEB\xE8\xED\xEE\xEC 1: 5\r\n\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2: \r\n",
                                    "Полином 1: 5\nРезультат: \n"},
                      ConvertedText{"UpperHalfNextToLineBreaks", "\r\n\xC0\r\n\xFF\x88\r", "\nА\nя€\r"}),
    RowName());

TEST(WriteUtf8WithLineFeeds, LongTextGoesOutWhole) {
    std::string memo_text;
    std::string expected;
    for (int i = 0; i < 50'000; ++i) {
        memo_text += "\xD0\xE5\xE7 " + std::to_string(i) + "\r\n";
        expected += "Рез " + std::to_string(i) + "\n";
    }
    TOutputStream stream;
    EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), memo_text, 4099));
    // Compared whole: a diff of two long texts would take longer than the test.
    EXPECT_TRUE(stream.Written() == expected);
}

// A text shorter than the stream's buffer fails only when flushed, a longer one at its first write.
TEST(WriteUtf8WithLineFeeds, ReportsTheWriteError) {
    for (const std::size_t size : {std::size_t{10}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const std::error_code error = WriteUtf8WithLineFeeds(full, std::string(size, '7'));
        std::fclose(full);
        EXPECT_EQ(error, std::error_code(ENOSPC, std::generic_category()));
    }
}

}  // namespace
}  // namespace polinom::testing
