// The class library's graphics names beside the Windows headers, included after them: the
// headers' macros must not rewrite them, and the values must be the ones Windows gives its fonts.
#include <gtest/gtest.h>

#include "polinom/platform/Graphics.h"
// clang-format off
#include <windows.h>
// clang-format on

namespace polinom {
namespace {

TEST(CharsetNamesTest, AreTheValuesWindowsGivesItsFonts) {
    EXPECT_EQ(kAnsiCharset, ANSI_CHARSET);
    EXPECT_EQ(kDefaultCharset, DEFAULT_CHARSET);
    EXPECT_EQ(kRussianCharset, RUSSIAN_CHARSET);
    EXPECT_EQ(TFont{}.Charset, DEFAULT_CHARSET);
}

}  // namespace
}  // namespace polinom
