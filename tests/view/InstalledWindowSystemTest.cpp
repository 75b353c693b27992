// A window backend while it lives: the library's window system and presenter, the previous ones
// back after it, and a loop ended only while it runs.
#include <gtest/gtest.h>

#include <memory>

#include "polinom/platform/InstalledWindowSystem.h"

namespace polinom {
namespace {

class TSilentPresenter final : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString&) override {}
};

class TFakeWindowSystem final : public TInstalledWindowSystem {
public:
    explicit TFakeWindowSystem(TMessagePresenter*& presenter)
        : TInstalledWindowSystem(std::make_unique<TSilentPresenter>()), FPresenter(presenter) {}

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo&) override { return nullptr; }

    int LoopsEnded = 0;

private:
    // The loop sees what is installed, and is asked to end from inside, as a closing form asks.
    void RunLoop() override {
        FPresenter = SetMessagePresenter(nullptr);
        SetMessagePresenter(FPresenter);
        Terminate();
    }
    void EndLoop() override { ++LoopsEnded; }

    TMessagePresenter*& FPresenter;
};

TEST(InstalledWindowSystemTest, IsInstalledWhileItLivesAndEndsOnlyARunningLoop) {
    TWindowSystem* const before = WindowSystem();
    TSilentPresenter outer;
    const TScopedMessagePresenter outer_presenter(outer);
    TMessagePresenter* presenter_in_loop = nullptr;
    {
        TFakeWindowSystem window_system(presenter_in_loop);
        EXPECT_EQ(WindowSystem(), &window_system);
        // A quit asked for outside the loop would end the next modal box's loop at once.
        window_system.Terminate();
        EXPECT_EQ(window_system.LoopsEnded, 0);
        window_system.RunMessageLoop();
        EXPECT_EQ(window_system.LoopsEnded, 1);
        EXPECT_NE(presenter_in_loop, nullptr);
        EXPECT_NE(presenter_in_loop, &outer);
        window_system.Terminate();
        EXPECT_EQ(window_system.LoopsEnded, 1);
    }
    EXPECT_EQ(WindowSystem(), before);
    TMessagePresenter* const after = SetMessagePresenter(nullptr);
    SetMessagePresenter(after);
    EXPECT_EQ(after, &outer);
}

}  // namespace
}  // namespace polinom
