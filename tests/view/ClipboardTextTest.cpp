// What the clipboard gets of the text: the characters of code page 1251, and line ends as the
// platform's programs paste them.
#include <gtest/gtest.h>

#include <string>

#include "platform/view/ClipboardText.h"

namespace polinom {
namespace {

TEST(ClipboardTextTest, LineEndsAsEachPlatformPastesThem) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::u16string Lf;
        std::u16string CrLf;
    };
    const TCase cases[] = {
        {"a line break", "a\r\nb", u"a\nb", u"a\r\nb"},
        {"a text ending in one", "a\r\n", u"a\n", u"a\r\n"},
        {"a lone CR stays", "a\rb", u"a\rb", u"a\rb"},
        {"a lone LF stays", "a\nb", u"a\nb", u"a\nb"},
        {"a CR at the very end stays", "a\r", u"a\r", u"a\r"},
        {"two breaks in a row", "\r\n\r\n", u"\n\n", u"\r\n\r\n"},
        {"Cyrillic letters and the sign of the rouble's old neighbour", "\xcf\xee\xeb\xe8\xed\xee\xec \xb9",
         u"\u041f\u043e\u043b\u0438\u043d\u043e\u043c \u2116", u"\u041f\u043e\u043b\u0438\u043d\u043e\u043c \u2116"},
        {"nothing", "", u"", u""},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ClipboardTextOf(row.Text, TClipboardLineEnds::Lf), row.Lf);
        EXPECT_EQ(ClipboardTextOf(row.Text, TClipboardLineEnds::CrLf), row.CrLf);
    }
}

TEST(ClipboardTextTest, EachPlatformChoosesItsOwnLineEnds) {
#if defined(_WIN32)
    EXPECT_EQ(ClipboardTextOf("a\r\nb"), u"a\r\nb");
#else
    EXPECT_EQ(ClipboardTextOf("a\r\nb"), u"a\nb");
#endif
}

}  // namespace
}  // namespace polinom
