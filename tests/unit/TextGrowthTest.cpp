// A text grown by bytes written in place: it keeps what the writer says it wrote, and stays as it
// was when the writer fails.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/TextGrowth.h"

namespace polinom {
namespace {

TEST(AppendWritten, KeepsWhatTheWriterWroteAfterTheText) {
    AnsiString text = "Polinom: ";
    text.reserve(64);
    const char* const before = text.data();
    const std::size_t kept = AppendWritten(text, 10, [](std::span<char> room) {
        EXPECT_EQ(room.size(), 10U);
        std::memcpy(room.data(), "1+2*(x^1)", 9);
        return std::size_t{9};
    });
    EXPECT_EQ(kept, 9U);
    EXPECT_EQ(text, "Polinom: 1+2*(x^1)");
    EXPECT_EQ(text.data(), before) << "the reserved room was not used";
}

TEST(AppendWritten, LeavesTheTextAsItWasWhenTheWriterFails) {
    AnsiString text = "unchanged";
    EXPECT_THROW(AppendWritten(text, 1 << 20,
                               [](std::span<char> room) -> std::size_t {
                                   std::memset(room.data(), 'x', room.size());
                                   throw std::runtime_error("the writer failed");
                               }),
                 std::runtime_error);
    EXPECT_EQ(text, "unchanged");
}

}  // namespace
}  // namespace polinom
