// The memo's text written out: plain runs as they are, line breaks and the upper half converted,
// and the first write error reported.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>

#include "MemoryStream.h"
#include "OutputText.h"
#include "RowName.h"
#include "StreamWriting.h"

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
                      ConvertedText{"SpecialBytesAtBlockEdges",
                                    std::string(63, 'a') + "\r\n" + std::string(62, 'b') + "\xC0" + std::string(64, 'c') + "\r",
                                    std::string(63, 'a') + "\n" + std::string(62, 'b') + "А" + std::string(64, 'c') + "\r"},
                      // Plain runs are written a megabyte at a time: a line break across the edge.
                      ConvertedText{"LineBreakAcrossTheFirstMegabyte", std::string((1 << 20) - 1, '7') + "\r\n\xC0",
                                    std::string((1 << 20) - 1, '7') + "\nА"}),
    RowName());

TEST(WriteUtf8WithLineFeeds, LongTextGoesOutWhole) {
    std::string memo_text;
    std::string expected;
    for (int i = 0; i < 50'000; ++i) {
        memo_text += "\xD0\xE5\xE7 " + std::to_string(i) + "\r\n";
        expected += "Рез " + std::to_string(i) + "\n";
    }
    TOutputStream stream;
    EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), memo_text));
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

// The reader of a pipe gets the result in hand-overs of a megabyte, where the system allows it.
TEST(WidenPipe, WidensAPipeAndLeavesOtherStreams) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::FILE* writer = fdopen(ends[1], "w");
    ASSERT_NE(writer, nullptr);
    const int before = fcntl(ends[1], F_GETPIPE_SZ);
    cli::WidenPipe(writer);
    const int after = fcntl(ends[1], F_GETPIPE_SZ);
    std::fclose(writer);
    close(ends[0]);
    int most = 0;
    if (std::FILE* limit = std::fopen("/proc/sys/fs/pipe-max-size", "r")) {
        EXPECT_EQ(std::fscanf(limit, "%d", &most), 1);
        std::fclose(limit);
    }
    EXPECT_EQ(after, std::max(before, std::min(1 << 20, most)));

    TOutputStream stream;
    cli::WidenPipe(stream.Get());
    EXPECT_FALSE(WriteUtf8WithLineFeeds(stream.Get(), "1\r\n"));
    EXPECT_EQ(stream.Written(), "1\n");
}

}  // namespace
}  // namespace polinom::testing
