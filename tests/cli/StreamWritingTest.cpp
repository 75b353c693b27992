// A failed write names its own cause, not one an earlier call left behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "cli/StreamWriting.h"

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace polinom::testing {
namespace {

TEST(StreamWritingTest, AFailedWriteIsNotTakenForAnEarlierBrokenPipe) {
    // A file open for reading only: a write to it fails, and not for a pipe.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("polinom-read-only-" + std::to_string(getpid()));
    std::ofstream(path) << "x";
    std::FILE* stream = std::fopen(path.string().c_str(), "rb");
    ASSERT_NE(stream, nullptr);
#if defined(_WIN32)
    SetLastError(ERROR_BROKEN_PIPE);
#endif
    errno = EPIPE;
    const std::error_code error = cli::WriteBytes(stream, "text");
    EXPECT_TRUE(error);
    EXPECT_NE(error, std::errc::broken_pipe) << error.message();
    std::fclose(stream);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace polinom::testing
