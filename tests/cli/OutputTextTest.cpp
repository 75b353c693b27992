// The memo's text written out: plain runs as they are, line breaks and the upper half converted.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "LendingWrites.h"
#include "MemoryStream.h"
#include "tests/support/RowName.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

struct ConvertedText {
    const char* name;
    std::string memo_text;
    std::string expected_output;
};

void PrintTo(const ConvertedText& row, std::ostream* os) { *os << ::testing::PrintToString(row.memo_text); }

class WriteUtf8WithLineFeedsConverts : public ::testing::TestWithParam<ConvertedText> {};

TEST_P(WriteUtf8WithLineFeedsConverts, AsAWhole) {
    const ConvertedText& row = GetParam();
    TOutputStream stream;
    EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), row.memo_text));
    EXPECT_EQ(stream.Written(), row.expected_output);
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
                      ConvertedText{"UpperHalfNextToLineBreaks", "\r\n\xC0\r\n\xFF\x88\r", "\nА\nя€\r"},
                      // Longer than the block the plain runs are checked in, with the special
                      // bytes at a block's edges.
                      ConvertedText{
                          "SpecialBytesAtBlockEdges",
                          std::string(63, 'a') + "\r\n" + std::string(62, 'b') + "\xC0" + std::string(64, 'c') + "\r",
                          std::string(63, 'a') + "\n" + std::string(62, 'b') + "А" + std::string(64, 'c') + "\r"},
                      // Plain runs are written a megabyte at a time: a line break across the edge.
                      ConvertedText{"LineBreakAcrossTheFirstMegabyte", std::string((1 << 20) - 1, '7') + "\r\n\xC0",
                                    std::string((1 << 20) - 1, '7') + "\nА"}),
    test_support::RowName());

TEST(WriteUtf8WithLineFeeds, LongTextGoesOutWhole) {
    std::string memo_text;
    std::string expected;
    for (int i = 0; i < 50'000; ++i) {
        memo_text += "\xD0\xE5\xE7 ";
        memo_text += std::to_string(i);
        memo_text += "\r\n";
        expected += "Рез ";
        expected += std::to_string(i);
        expected += '\n';
    }
    TOutputStream stream;
    EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), memo_text));
    EXPECT_SAME_TEXT(stream.Written(), expected);
}

}  // namespace
}  // namespace polinom::testing
