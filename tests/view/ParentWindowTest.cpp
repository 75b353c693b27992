// A child's window sits in its parent's, and shows its text in the parent's font until it has its
// own: a memo without a parent window has nowhere to go, one in a parent with a window has its own
// at once, and a parent's new font reaches exactly the children that show it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ParentPeer.h"
#include "platform/WindowSystem.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/Memo.h"

namespace polinom {
namespace {

class TCountingPeer final : public TWindowPeer {
public:
    void PropertiesChanged() override { ++PropertyChanges; }
    int PropertyChanges = 0;
};

class TOtherPeer final : public TWindowPeer {};

// Makes form windows of the kind it is asked for, and memo windows inside counting ones only.
class TCountingWindowSystem final : public TWindowSystem {
public:
    TCountingWindowSystem() : FPrevious(SetWindowSystem(this)) {}
    ~TCountingWindowSystem() override { SetWindowSystem(FPrevious); }
    TCountingWindowSystem(const TCountingWindowSystem&) = delete;
    TCountingWindowSystem& operator=(const TCountingWindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm&) override {
        if (OtherFormWindows) return std::make_unique<TOtherPeer>();
        return std::make_unique<TCountingPeer>();
    }
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override {
        ParentPeerOf<TCountingPeer>(memo);
        return std::make_unique<TCountingPeer>();
    }
    void RunMessageLoop() override {}
    void Terminate() override {}

    bool OtherFormWindows = false;

private:
    TWindowSystem* FPrevious;
};

int PropertyChangesOf(const TWinControl& control) {
    return dynamic_cast<const TCountingPeer&>(*control.Peer()).PropertyChanges;
}

TEST(ParentWindowTest, AMemoWindowSitsOnlyInItsParentsWindowOfTheSystemsOwnKind) {
    TCountingWindowSystem window_system;
    TCustomMemo memo(nullptr);
    memo.SetName("Polinom1");
    EXPECT_THROW(ParentPeerOf<TCountingPeer>(memo), Exception) << "no parent";

    TForm unshown(nullptr);
    memo.SetParent(&unshown);
    EXPECT_THROW(ParentPeerOf<TCountingPeer>(memo), Exception) << "a parent without a window";

    window_system.OtherFormWindows = true;
    EXPECT_THROW(unshown.HandleNeeded(), Exception) << "a parent's window of another kind";
    EXPECT_FALSE(memo.HandleAllocated());

    window_system.OtherFormWindows = false;
    TForm form(nullptr);
    form.HandleNeeded();
    memo.SetParent(&form);
    memo.HandleNeeded();
    EXPECT_TRUE(memo.HandleAllocated());
    EXPECT_EQ(&ParentPeerOf<TCountingPeer>(memo), form.Peer());
}

// A host places a form and puts the component in it, in either order, and writes no text yet: the
// component's window must be there all the same, or the host shows a blank place until the first
// text arrives.
TEST(ParentWindowTest, AChildHasItsWindowAsSoonAsItsParentHasOne) {
    for (const bool parent_window_first : {true, false}) {
        SCOPED_TRACE(parent_window_first ? "the parent's window made first" : "the child put in first");
        TCountingWindowSystem window_system;
        TForm form(nullptr);
        TCustomMemo memo(nullptr);
        if (parent_window_first) form.HandleNeeded();
        memo.SetParent(&form);
        EXPECT_EQ(memo.HandleAllocated(), parent_window_first);
        form.HandleNeeded();
        ASSERT_TRUE(memo.HandleAllocated());
        EXPECT_EQ(&ParentPeerOf<TCountingPeer>(memo), form.Peer());
    }
}

TEST(ParentWindowTest, ANewParentFontReachesTheChildrenThatShowIt) {
    TCountingWindowSystem window_system;
    TForm form(nullptr);
    TCustomMemo follower(nullptr);
    TCustomMemo own_font(nullptr);
    for (TCustomMemo* memo : {&follower, &own_font}) {
        memo->SetParent(&form);
        memo->HandleNeeded();
    }
    own_font.SetFont(TFont{});
    const int follower_before = PropertyChangesOf(follower);
    const int own_font_before = PropertyChangesOf(own_font);
    form.ParentFontChanged();
    EXPECT_EQ(PropertyChangesOf(follower), follower_before + 1);
    EXPECT_EQ(PropertyChangesOf(own_font), own_font_before);
}

}  // namespace
}  // namespace polinom
