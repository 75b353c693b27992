#include <gtest/gtest.h>

#include <string>

#include "tests/support/SameText.h"

namespace polinom::test_support {
namespace {

// The report names the first differing offset and shows the bytes around it, escaped, in both
// texts; the same texts give no report.
TEST(FirstDifference, NamesTheOffsetAndTheBytesAround) {
    const std::string text = std::string(1'000, 'a') + "\r\n\xC0" + std::string(1'000, 'b');
    std::string changed = text;
    changed[1'001] = 'X';
    EXPECT_EQ(FirstDifference(text, text), "");
    EXPECT_EQ(FirstDifference(changed, text),
              "first differs at offset 1001 (2003 bytes against 2003 expected); the offset is marked <<\n"
              "  actual:   [985, 1017) \"aaaaaaaaaaaaaaa\\r<<X\\xC0bbbbbbbbbbbbbb\"\n"
              "  expected: [985, 1017) \"aaaaaaaaaaaaaaa\\r<<\\n\\xC0bbbbbbbbbbbbbb\"");
}

// A text that is the other's beginning differs where it ends.
TEST(FirstDifference, AShorterTextDiffersWhereItEnds) {
    EXPECT_EQ(FirstDifference("abc", "abcdef"),
              "first differs at offset 3 (3 bytes against 6 expected); the offset is marked <<\n"
              "  actual:   [0, 3) \"abc<<\"\n"
              "  expected: [0, 6) \"abc<<def\"");
}

}  // namespace
}  // namespace polinom::test_support
