// What assistive tools are handed of a text view: a memo named for its component, a message box's
// message named by what it says, a long one by its beginning only.
#include <gtest/gtest.h>

#include <string>

#include "platform/view/AccessibleText.h"

namespace polinom {
namespace {

struct TNameCase {
    const char* Name;
    TTextViewPurpose Purpose;
    std::string Text;
    std::string Expected;
};

TEST(AccessibleTextTest, AMemoIsNamedForItsComponentAMessageByItsBeginning) {
    const std::string limit_long(kAccessibleNameLimit, 'x');
    const TNameCase cases[] = {
        {"a memo with text", TTextViewPurpose::Memo, "1 + 2x", "Polinom1"},
        {"an empty memo", TTextViewPurpose::Memo, "", "Polinom1"},
        {"a short message", TTextViewPurpose::Message, "Constustor", "Constustor"},
        {"an empty message", TTextViewPurpose::Message, "", ""},
        {"a message at the limit, whole", TTextViewPurpose::Message, limit_long, limit_long},
        {"a longer message, its beginning", TTextViewPurpose::Message, limit_long + "yz", limit_long},
    };
    for (const TNameCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(AccessibleNameOf(row.Purpose, row.Text, "Polinom1"), row.Expected);
    }
}

}  // namespace
}  // namespace polinom
