// A window backend while it lives: the library's window system, its box showing what the program's
// own presenter does not take, the previous ones back after it, and a loop ended only while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/InstalledWindowSystem.h"

namespace polinom {
namespace {

class TRecordingPresenter final : public TMessagePresenter {
public:
    explicit TRecordingPresenter(std::vector<AnsiString>& shown) : FShown(shown) {}
    void ShowMessage(const AnsiString& text) override { FShown.push_back(text); }

private:
    std::vector<AnsiString>& FShown;
};

class TFakeWindowSystem final : public TInstalledWindowSystem {
public:
    explicit TFakeWindowSystem(std::vector<AnsiString>& boxes)
        : TInstalledWindowSystem(std::make_unique<TRecordingPresenter>(boxes)) {}

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo&) override { return nullptr; }

    int LoopsEnded = 0;

private:
    // The loop shows a message, and is asked to end from inside, as a closing form asks.
    void RunLoop() override {
        ShowMessage("in the loop");
        Terminate();
    }
    void EndLoop() override { ++LoopsEnded; }
};

TEST(InstalledWindowSystemTest, IsInstalledWhileItLivesAndEndsOnlyARunningLoop) {
    TWindowSystem* const before = WindowSystem();
    std::vector<AnsiString> boxes;
    {
        TFakeWindowSystem window_system(boxes);
        EXPECT_EQ(WindowSystem(), &window_system);
        // A quit asked for outside the loop would end the next modal box's loop at once.
        window_system.Terminate();
        EXPECT_EQ(window_system.LoopsEnded, 0);
        window_system.RunMessageLoop();
        EXPECT_EQ(window_system.LoopsEnded, 1);
        window_system.Terminate();
        EXPECT_EQ(window_system.LoopsEnded, 1);
    }
    EXPECT_EQ(WindowSystem(), before);
    EXPECT_EQ(boxes, std::vector<AnsiString>{"in the loop"});
}

// The program's own presenter takes every message, whether it was installed before the window
// system or after; the window system's box shows them only while the program has none.
TEST(InstalledWindowSystemTest, ShowsInItsBoxOnlyWhatNoPresenterOfTheProgramTakes) {
    std::vector<AnsiString> boxes;
    std::vector<AnsiString> program;
    TRecordingPresenter program_presenter(program);
    {
        const TScopedMessagePresenter installed_before(program_presenter);
        const TFakeWindowSystem window_system(boxes);
        ShowMessage("program's before");
    }
    {
        const TFakeWindowSystem window_system(boxes);
        ShowMessage("box");
        {
            const TScopedMessagePresenter installed_after(program_presenter);
            ShowMessage("program's after");
        }
        ShowMessage("box again");
    }
    EXPECT_EQ(program, (std::vector<AnsiString>{"program's before", "program's after"}));
    EXPECT_EQ(boxes, (std::vector<AnsiString>{"box", "box again"}));
}

}  // namespace
}  // namespace polinom
