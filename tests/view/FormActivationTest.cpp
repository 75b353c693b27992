// Which form is the active one and which form a message box sits over: the form the user was in
// last while it is shown, through a box's focus and after it, else the main form while shown.
#include <gtest/gtest.h>

#include <set>

#include "platform/view/FormActivation.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

// Forms without windows: which of them are shown is the test's to say.
class FormActivationTest : public ::testing::Test {
protected:
    ~FormActivationTest() override {
        for (const TForm* form : {&First, &Second}) FormWindowGone(*form);
    }

    TFormShown Shown() const {
        return [this](const TForm& form) { return ShownForms.count(&form) != 0; };
    }

    TForm First{nullptr};
    TForm Second{nullptr};
    std::set<const TForm*> ShownForms{&First, &Second};
};

TEST_F(FormActivationTest, TheLastActivatedFormIsActiveWhileShownAndUntilItsWindowGoes) {
    EXPECT_EQ(ActiveForm(Shown()), nullptr);
    FormActivated(First);
    EXPECT_EQ(ActiveForm(Shown()), &First);
    FormActivated(Second);
    EXPECT_EQ(ActiveForm(Shown()), &Second);
    ShownForms.erase(&Second);
    EXPECT_EQ(ActiveForm(Shown()), nullptr);
    ShownForms.insert(&Second);
    EXPECT_EQ(ActiveForm(Shown()), &Second);
    FormWindowGone(First);
    EXPECT_EQ(ActiveForm(Shown()), &Second);
    FormWindowGone(Second);
    EXPECT_EQ(ActiveForm(Shown()), nullptr);
}

struct TOwnerCase {
    const char* Name;
    bool FirstActivated;
    bool FirstShown;
    bool MainGiven;
    bool MainShown;
    // 0: none, 1: the first form, 2: the main form (the second).
    int Owner;
};

TEST_F(FormActivationTest, ABoxSitsOverTheActiveFormElseTheShownMainFormElseNone) {
    const TOwnerCase cases[] = {
        {"the active form, shown, before the main form", true, true, true, true, 1},
        {"the active form hidden: the main form", true, false, true, true, 2},
        {"no form activated yet: the main form", false, true, true, true, 2},
        {"the main form hidden: none", false, true, true, false, 0},
        {"no main form: none", false, true, false, true, 0},
        {"the active form hidden and the main form too: none", true, false, true, false, 0},
    };
    for (const TOwnerCase& row : cases) {
        SCOPED_TRACE(row.Name);
        FormWindowGone(First);
        if (row.FirstActivated) FormActivated(First);
        ShownForms.clear();
        if (row.FirstShown) ShownForms.insert(&First);
        if (row.MainShown) ShownForms.insert(&Second);
        const TForm* expected[] = {nullptr, &First, &Second};
        EXPECT_EQ(MessageBoxOwnerForm(row.MainGiven ? &Second : nullptr, Shown()), expected[row.Owner]);
    }
}

}  // namespace
}  // namespace polinom
