// TPolinom in a window a program made itself, in-process on the run's desktop: its empty text box
// is on the screen as soon as it is placed, and the program's presenter takes every message
// whether it was installed before the window system or after it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "polinom/UPolinom.h"
#include "polinom/platform/Dialogs.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/StringList.h"
#include "polinom/win32/HostWindow.h"
#include "polinom/win32/Win32WindowSystem.h"

namespace polinom {
namespace {

class TRecordingPresenter final : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& text) override { Messages.push_back(text); }
    std::vector<AnsiString> Messages;
};

// A top-level window of the test's own, as a host program makes it.
class THostWindow {
public:
    THostWindow()
        : FWindow(CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500,
                                  300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~THostWindow() {
        if (IsWindow(FWindow) != 0) DestroyWindow(FWindow);
    }
    THostWindow(const THostWindow&) = delete;
    THostWindow& operator=(const THostWindow&) = delete;
    HWND Window() const { return FWindow; }

private:
    HWND FWindow;
};

// Every box "Polinom" that opens is counted and dismissed by a timer inside its loop, so that a
// message that reaches a box rather than the presenter fails the test instead of waiting forever.
int g_boxes_opened = 0;

void CALLBACK DismissBoxes(HWND, UINT, UINT_PTR, DWORD) {
    const HWND box = FindWindowW(L"#32770", L"Polinom");
    if (box == nullptr || IsWindowVisible(box) == 0) return;
    ++g_boxes_opened;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

class TBoxWatch {
public:
    TBoxWatch() : FTimer(SetTimer(nullptr, 0, 50, DismissBoxes)) { g_boxes_opened = 0; }
    ~TBoxWatch() { KillTimer(nullptr, FTimer); }
    TBoxWatch(const TBoxWatch&) = delete;
    TBoxWatch& operator=(const TBoxWatch&) = delete;

private:
    UINT_PTR FTimer;
};

// A host places the form and puts the component in it in either order, and writes no text: the
// component's window is there all the same, visible, empty, inside the form's inside the host's.
TEST(HostWindowTest, APlacedComponentShowsItsEmptyTextBoxAtOnce) {
    for (const bool placed_first : {true, false}) {
        SCOPED_TRACE(placed_first ? "form placed, then the component put in it" : "component in the form, then placed");
        TWin32WindowSystem window_system;
        TRecordingPresenter presenter;
        TScopedMessagePresenter routed(presenter);
        THostWindow host;
        ASSERT_NE(host.Window(), nullptr);
        TBoxWatch watch;
        TForm form(nullptr);
        TPolinom polinom(nullptr);
        HWND form_window = nullptr;
        if (placed_first) form_window = PlaceFormInWindow(form, host.Window(), RECT{10, 10, 410, 210});
        polinom.SetParent(&form);
        if (!placed_first) form_window = PlaceFormInWindow(form, host.Window(), RECT{10, 10, 410, 210});
        ASSERT_NE(form_window, nullptr);

        const HWND memo = FindWindowExW(form_window, nullptr, L"TMemo", nullptr);
        ASSERT_NE(memo, nullptr) << "the component has no window until its first text";
        EXPECT_NE(IsWindowVisible(memo), FALSE);
        EXPECT_EQ(GetAncestor(memo, GA_ROOT), host.Window());
        EXPECT_EQ(GetWindowTextLengthW(memo), 0);
        RECT box{};
        GetClientRect(memo, &box);
        EXPECT_GT(box.right, 0);
        EXPECT_GT(box.bottom, 0);
    }
}

// The program's presenter, installed before the window system or after it, takes the five
// construction messages and the five of an assignment, and no box opens.
TEST(HostWindowTest, TheProgramsPresenterTakesEveryMessageWhicheverCameFirst) {
    for (const bool presenter_first : {true, false}) {
        SCOPED_TRACE(presenter_first ? "presenter installed before the window system" : "presenter installed after");
        TRecordingPresenter presenter;
        std::unique_ptr<TScopedMessagePresenter> routed;
        if (presenter_first) routed = std::make_unique<TScopedMessagePresenter>(presenter);
        TWin32WindowSystem window_system;
        if (!presenter_first) routed = std::make_unique<TScopedMessagePresenter>(presenter);
        THostWindow host;
        TBoxWatch watch;
        {
            TForm form(nullptr);
            TPolinom polinom(nullptr);
            PlaceFormInWindow(form, host.Window(), RECT{10, 10, 410, 210});
            polinom.SetParent(&form);
            TStringList lines;
            lines.Add("1,2,3");
            lines.Add("4,5,6");
            polinom.SetPolinoms(&lines);
        }
        routed.reset();
        EXPECT_EQ(presenter.Messages,
                  (std::vector<AnsiString>{"Constustor", "Addition", "Input polinoms here\r\n", "", "", "SetPolinoms",
                                           "Addition", "1,2,3\r\n4,5,6\r\n", "", ""}));
        EXPECT_EQ(g_boxes_opened, 0);
    }
}

}  // namespace
}  // namespace polinom
