// A memo's window may read the memo's text until it is gone: a primary selection made in it takes
// its copy as the window closes. The window closes while the text is still there.
#include <gtest/gtest.h>

#include <memory>

#include "platform/WindowSystem.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/Memo.h"

namespace polinom {
namespace {

class TPlainPeer final : public TWindowPeer {};

// A memo window that reads its memo's text as it closes, as one offering a selection does.
class TTextReadingPeer final : public TWindowPeer {
public:
    TTextReadingPeer(const TCustomMemo& memo, AnsiString& read_at_close) : FMemo(memo), FReadAtClose(read_at_close) {}
    ~TTextReadingPeer() override { FReadAtClose = FMemo.Text(); }
    TTextReadingPeer(const TTextReadingPeer&) = delete;
    TTextReadingPeer& operator=(const TTextReadingPeer&) = delete;

private:
    const TCustomMemo& FMemo;
    AnsiString& FReadAtClose;
};

class TTextReadingWindowSystem final : public TWindowSystem {
public:
    TTextReadingWindowSystem() : FPrevious(SetWindowSystem(this)) {}
    ~TTextReadingWindowSystem() override { SetWindowSystem(FPrevious); }
    TTextReadingWindowSystem(const TTextReadingWindowSystem&) = delete;
    TTextReadingWindowSystem& operator=(const TTextReadingWindowSystem&) = delete;

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm&) override { return std::make_unique<TPlainPeer>(); }
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override {
        return std::make_unique<TTextReadingPeer>(memo, ReadAtClose);
    }
    void RunMessageLoop() override {}
    void Terminate() override {}

    AnsiString ReadAtClose;

private:
    TWindowSystem* FPrevious;
};

TEST(MemoWindowTest, TheWindowClosesWhileTheTextItShowsIsThere) {
    TTextReadingWindowSystem window_system;
    // Longer than a string keeps in place, so that a text already freed is one the sanitizer sees.
    const AnsiString text(1000, 'x');
    {
        TForm form(nullptr);
        form.HandleNeeded();
        TCustomMemo memo(nullptr);
        memo.SetParent(&form);
        ASSERT_NE(memo.Peer(), nullptr) << "the memo has no window to close";
        memo.SetText(text);
    }
    EXPECT_EQ(window_system.ReadAtClose, text);
}

}  // namespace
}  // namespace polinom
