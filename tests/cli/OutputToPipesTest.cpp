// The memo's text written to what Linux gives a program to write to: a full device, and pipes,
// into which a long text is lent rather than copied; and the first write error reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "LendingWrites.h"
#include "MemoryStream.h"
#include "cli/StreamWriting.h"
#include "tests/support/SameText.h"

namespace polinom::testing {
namespace {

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

// A pipe whose reader, on a thread of its own, starts once the pipe is full (or the writing ended),
// so that the writer meets a full pipe, and then reads everything.
class TLateReader {
public:
    TLateReader() {
        int ends[2];
        if (pipe(ends) != 0) ADD_FAILURE() << "cannot open a pipe";
        FReadEnd = ends[0];
        FWriter = fdopen(ends[1], "w");
        FRead = std::async(std::launch::async, [this] {
            // A pipe holds a page a slot, and lent pages need not be whole: a full pipe holds a
            // little less than its capacity.
            const int nearly_full = fcntl(FReadEnd, F_GETPIPE_SZ) * 3 / 4;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            int waiting = 0;
            // A bounded wait on the condition; the writer, when it works, never polls.
            while (!FWritingEnded && std::chrono::steady_clock::now() < deadline &&
                   (ioctl(FReadEnd, FIONREAD, &waiting) != 0 || waiting < nearly_full)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::string read;
            std::string block(std::size_t{1} << 16, '\0');
            for (ssize_t count; (count = ::read(FReadEnd, block.data(), block.size())) > 0;) {
                read.append(block.data(), static_cast<std::size_t>(count));
            }
            return read;
        });
    }
    ~TLateReader() {
        if (FWriter != nullptr) std::fclose(FWriter);
        FWritingEnded = true;
        if (FRead.valid()) FRead.wait();
        close(FReadEnd);
    }
    TLateReader(const TLateReader&) = delete;
    TLateReader& operator=(const TLateReader&) = delete;

    std::FILE* Writer() const { return FWriter; }
    // Closes the writing end and returns all the reader got.
    std::string Read() {
        std::fclose(std::exchange(FWriter, nullptr));
        FWritingEnded = true;
        return FRead.get();
    }

private:
    int FReadEnd = -1;
    std::FILE* FWriter = nullptr;
    std::atomic<bool> FWritingEnded = false;
    std::future<std::string> FRead;
};

// A text larger than the pipe is lent to it, not copied: the reader takes the text's own pages and
// must get exactly the text. The text stays as it is until the reader has read it all, as
// polinom-cli keeps it by ending without freeing it.
TEST(WriteUtf8WithLineFeeds, LendsALongTextToAPipeWhoseReaderGetsItExactly) {
    std::string memo_text = "\xD0\xE5\xE7: ";
    for (int i = 0; memo_text.size() < (std::size_t{4} << 20); ++i) {
        memo_text += '+';
        memo_text += std::to_string(i);
        memo_text += "*(x^";
        memo_text += std::to_string(i);
        memo_text += ')';
    }
    memo_text += "\r\n\r\n";
    std::string expected = "Рез: ";
    expected += std::string_view(memo_text).substr(5, memo_text.size() - 9);
    expected += "\n\n";
    for (const bool as_it_is : {false, true}) {
        SCOPED_TRACE(as_it_is ? "as it is" : "converted");
        TLateReader pipe;
        bool lent = false;
        const std::error_code error = as_it_is ? WriteAsItIs(pipe.Writer(), memo_text, &lent)
                                               : WriteUtf8WithLineFeeds(pipe.Writer(), memo_text, &lent);
        EXPECT_FALSE(error);
        EXPECT_TRUE(lent) << "nothing was lent";
        EXPECT_SAME_TEXT(pipe.Read(), as_it_is ? memo_text : expected);
    }
}

// A text that fits in the pipe is left there: the writing ends before the reader has read it.
TEST(WriteUtf8WithLineFeeds, ShortTextWaitsInThePipeForItsReader) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::FILE* writer = fdopen(ends[1], "w");
    ASSERT_NE(writer, nullptr);
    EXPECT_FALSE(WriteUtf8WithLineFeeds(writer, "1\r\n2"));
    std::fclose(writer);
    char read[8] = {};
    EXPECT_EQ(::read(ends[0], read, sizeof read), 3);
    EXPECT_EQ(std::string(read), "1\n2");
    close(ends[0]);
}

TEST(WriteUtf8WithLineFeeds, LongTextIntoPipeWithoutReaderFails) {
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::FILE* writer = fdopen(ends[1], "w");
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(WriteUtf8WithLineFeeds(writer, std::string(std::size_t{4} << 20, '7')),
              std::error_code(EPIPE, std::generic_category()));
    std::fclose(writer);
    std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace polinom::testing
