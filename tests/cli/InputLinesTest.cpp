// Lines of a stream read block by block: where they end, what stays in them, and how the bytes
// of one line, cut by the blocks, come together again.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "MemoryStream.h"
#include "cli/InputLines.h"
#include "tests/support/RowName.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

using namespace std::string_literals;
using cli::ReadInputLines;

// Joins each line's pieces back into the line.
class TLineRecorder final : public cli::TLineReceiver {
public:
    // Copies the bytes, so the recorder does not depend on how long the reader keeps the memory
    // behind the piece.
    void AddPiece(std::string_view piece) override { FCurrent.append(piece); }
    // Stores the line even if no piece came, which is how empty lines are counted. Without the
    // clear, the next line would begin with this one's text.
    void EndLine() override {
        Lines.push_back(FCurrent);
        FCurrent.clear();
    }

    // Holds ended lines only. Bytes never followed by EndLine stay in FCurrent, so a reader that
    // forgot to end the last line would fail the comparison.
    std::vector<std::string> Lines;

private:
    std::string FCurrent;
};

// Small blocks put a block's end at every place in a short input: between CR and LF, right
// after an LF, inside a line.
constexpr std::size_t kBlockSizes[] = {1, 2, 3, 5, 8, cli::kInputBlockSize};

struct SplitInput {
    const char* name;
    std::string input;
    std::vector<std::string> expected_lines;
};

// Prints the input escaped, so that CR, NUL and the byte order mark can be told apart in a failure
// report.
void PrintTo(const SplitInput& row, std::ostream* os) { *os << ::testing::PrintToString(row.input); }

class ReadInputLinesSplits : public ::testing::TestWithParam<SplitInput> {};

// The expected lines are the same for every block size. Stream and recorder are made anew in each
// round, because a round reads the stream to its end and fills the recorder.
TEST_P(ReadInputLinesSplits, AtEveryBlockSize) {
    const SplitInput& row = GetParam();
    for (const std::size_t block_size : kBlockSizes) {
        SCOPED_TRACE(block_size);
        TInputStream stream(row.input);
        TLineRecorder recorder;
        // A std::error_code is false when it holds no error.
        EXPECT_FALSE(ReadInputLines(stream.Get(), recorder, block_size));
        EXPECT_EQ(recorder.Lines, row.expected_lines);
    }
}

// Exactly one CR goes with an LF. In blocks of two bytes "1\r\r\n" arrives as "1\r" and "\r\n":
// the first CR stays in the line, the second goes. A CR with no LF after it stays, even at the end
// of the input. The s suffix keeps the length of literals with NUL bytes, which would otherwise
// end at the first one. Literals are split after \0 and \xBF so that the next digit is not read as
// part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadInputLinesSplits,
    ::testing::Values(SplitInput{"LineFeedEnds", "1,2,3\n4,5,6\n", {"1,2,3", "4,5,6"}},
                      SplitInput{"CrLfEnds", "1,2,3\r\n4,5,6\r\n", {"1,2,3", "4,5,6"}},
                      SplitInput{"LastLineWithoutLineFeed", "1,2\n3", {"1,2", "3"}},
                      SplitInput{"EmptyLinesCount", "\n\r\n\n", {"", "", ""}}, SplitInput{"NothingGivesNoLine", "", {}},
                      SplitInput{"CarriageReturnInsideLineStays", "1\r2\n3\n", {"1\r2", "3"}},
                      SplitInput{"OnlyTheCarriageReturnBeforeLineFeedGoes", "1\r\r\n2\r\r\r\n", {"1\r", "2\r\r"}},
                      SplitInput{"LastLineKeepsItsCarriageReturn", "1\n2\r", {"1", "2\r"}},
                      SplitInput{"LoneCarriageReturnIsALine", "\r", {"\r"}},
                      SplitInput{"NulBytesStay",
                                 "\0"
                                 "1,\0"
                                 "2\n\0\n"s,
                                 {"\0"
                                  "1,\0"
                                  "2"s,
                                  "\0"s}},
                      SplitInput{"Utf8PassesAsItIs", "Полином\r\n€\n", {"Полином", "€"}},
                      SplitInput{"ByteOrderMarkAtTheStartSkipped",
                                 "\xEF\xBB\xBF"
                                 "1,2\n3\n",
                                 {"1,2", "3"}},
                      SplitInput{"ByteOrderMarkAloneGivesNoLine", "\xEF\xBB\xBF", {}},
                      SplitInput{"ByteOrderMarkLaterStays",
                                 "1\n\xEF\xBB\xBF"
                                 "2\n",
                                 {"1",
                                  "\xEF\xBB\xBF"
                                  "2"}},
                      SplitInput{"ByteOrderMarkCutShortStays",
                                 "\xEF\xBB"
                                 "1\n",
                                 {"\xEF\xBB"
                                  "1"}},
                      SplitInput{"ByteOrderMarkTwiceKeepsTheSecond",
                                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                                 "1\n",
                                 {"\xEF\xBB\xBF"
                                  "1"}}),
    test_support::RowName());

// The numbers 0 to 99999 with their commas make 588,890 bytes, about 144 blocks of 4096. The comma
// at the end belongs to the line and must survive.
TEST(ReadInputLines, LineLongerThanManyBlocks) {
    std::string line;
    for (int i = 0; i < 100'000; ++i) line += std::to_string(i) + ",";
    TInputStream stream(line + "\r\n7\r\n");
    TLineRecorder recorder;
    EXPECT_FALSE(ReadInputLines(stream.Get(), recorder, 4096));
    // Stops the test here if the count is wrong, since both lines are indexed below.
    ASSERT_EQ(recorder.Lines.size(), 2U);
    EXPECT_SAME_TEXT(recorder.Lines[0], line);
    EXPECT_EQ(recorder.Lines[1], "7");
}

TEST(ReadInputLines, ReportsTheReadErrorWithoutAnyLine) {
    // A stream whose descriptor was closed under it fails when read, on every system.
    std::FILE* stream = std::tmpfile();
    // A null stream could not be handed to the calls that fetch its descriptor.
    ASSERT_NE(stream, nullptr);
#if defined(_WIN32)
    _close(_fileno(stream));
#else
    close(fileno(stream));
#endif
    TLineRecorder recorder;
    // The error is kept before fclose runs, which has a closed descriptor to deal with and may
    // fail itself.
    const std::error_code error = ReadInputLines(stream, recorder);
    std::fclose(stream);
    // Equality covers the category as well as the value, so the reader must report errno in the
    // generic category.
    EXPECT_EQ(error, std::error_code(EBADF, std::generic_category()));
    // Not even an empty line may be reported: a single EndLine call would have added one.
    EXPECT_TRUE(recorder.Lines.empty());
}

}  // namespace
}  // namespace polinom::testing
