// The text view's window as the mouse, other programs and a screen reader meet it, in-process: a
// drag held past the edge ends when another window takes the mouse, the edit control's line
// messages answer in display lines, padding and caret follow the dots per inch, a moved caret or
// selection is told to assistive tools, a reader is handed a long text's beginning only, and an
// accessible object a reader kept answers for its own view only.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CheckSupport.h"
#include "platform/view/AccessibleText.h"
#include "platform/win32/TextView.h"

namespace polinom {
namespace {

// Wine draws a desktop's windows on the display its desktop process was started beside; the
// session's own may have been started before there was one. A desktop of this run's own is
// started beside the display this test runs with.
class TOwnDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        const std::wstring name = L"polinom-tests-" + std::to_wstring(GetCurrentProcessId());
        FDesktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_NE(FDesktop, nullptr) << GetLastError();
        ASSERT_NE(SetThreadDesktop(FDesktop), 0) << GetLastError();
    }
    void TearDown() override { CloseDesktop(FDesktop); }

private:
    HDESK FDesktop = nullptr;
};
const ::testing::Environment* const kOwnDesktop = ::testing::AddGlobalTestEnvironment(new TOwnDesktop);

class TextViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        FParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(FParent, nullptr) << GetLastError();
        for (int line = 0; line < 100; ++line) FText += "line " + std::to_string(line) + "\r\n";
    }
    void TearDown() override {
        if (FParent != nullptr) DestroyWindow(FParent);
        CoUninitialize();
    }
    std::unique_ptr<TWin32TextView> MakeView(const std::string* text) {
        auto view = std::make_unique<TWin32TextView>(FParent, RECT{0, 0, 200, 100}, TWin32TextView::TRole::Memo, text);
        view->SetFont(nullptr, 0);
        return view;
    }
    static IAccessible* AccessibleOf(HWND window) {
        IAccessible* accessible = check::AccessibleOf(window, OBJID_CLIENT);
        EXPECT_NE(accessible, nullptr) << "no accessible object for the view";
        return accessible;
    }

    HWND FParent = nullptr;
    std::string FText;
};

TEST_F(TextViewWindowTest, ADragEndsWhenAnotherWindowTakesTheMouse) {
    const std::unique_ptr<TWin32TextView> view = MakeView(&FText);
    const HWND window = view->Window();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(GetCapture(), window);
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 150));
    ASSERT_TRUE(view->AutoScrolling());
    // No button-up comes to the view after this.
    SetCapture(FParent);
    EXPECT_FALSE(view->AutoScrolling());
    ReleaseCapture();
}

TEST_F(TextViewWindowTest, GivesItsTextAsUtf16CutToTheCallersBuffer) {
    const std::string text = "\xcf\xee\xeb\xe8\xed\xee\xec 1";
    const std::unique_ptr<TWin32TextView> view = MakeView(&text);
    EXPECT_EQ(SendMessageW(view->Window(), WM_GETTEXTLENGTH, 0, 0), 9);
    wchar_t whole[16] = {};
    EXPECT_EQ(SendMessageW(view->Window(), WM_GETTEXT, 16, reinterpret_cast<LPARAM>(whole)), 9);
    EXPECT_EQ(std::wstring(whole), L"\u041f\u043e\u043b\u0438\u043d\u043e\u043c 1");
    // Four characters and the closing NUL.
    wchar_t part[8];
    std::fill(std::begin(part), std::end(part), L'#');
    EXPECT_EQ(SendMessageW(view->Window(), WM_GETTEXT, 5, reinterpret_cast<LPARAM>(part)), 4);
    EXPECT_EQ(std::wstring(part), L"\u041f\u043e\u043b\u0438");
    EXPECT_EQ(part[5], L'#');
}

// A short line, a run of x's the wrap cuts between characters into lines of equal length, and a
// line in code page 1251 letters.
class LineMessagesTest : public TextViewWindowTest {
protected:
    static constexpr LRESULT kRunStart = 4;
    static constexpr LRESULT kRunLength = 300;
    static constexpr LRESULT kWordStart = kRunStart + kRunLength + 2;
    static constexpr LRESULT kWordLength = 7;

    void SetUp() override {
        TextViewWindowTest::SetUp();
        FLines = "ab\r\n" + std::string(kRunLength, 'x') + "\r\n\xcf\xee\xeb\xe8\xed\xee\xec";
        FView = MakeView(&FLines);
        FCut = XsThatFit(FView->Window());
        ASSERT_GT(FCut, 0);
        ASSERT_LT(FCut, kRunLength / 3) << "the view is too wide for the run to wrap as these cases expect";
        FRunLines = (kRunLength + FCut - 1) / FCut;
    }
    LRESULT Send(UINT message, LRESULT wparam, LPARAM lparam = 0) const {
        return SendMessageW(FView->Window(), message, static_cast<WPARAM>(wparam), lparam);
    }
    // How many x's a line of the view holds, from the wrap's rule and the system's measures: the
    // text area is the client area less a padding of 2 pixels (at 96 dots per inch) on either
    // side, and the view without a font of its own draws in the system's default GUI font.
    static LRESULT XsThatFit(HWND view) {
        RECT client{};
        GetClientRect(view, &client);
        const LONG width = client.right - client.left - 2 * MulDiv(2, static_cast<int>(GetDpiForWindow(view)), 96);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SIZE x{};
        GetTextExtentPoint32W(dc, L"x", 1, &x);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return x.cx > 0 ? width / x.cx : 0;
    }
    void Select(LRESULT anchor, LRESULT caret) const { Send(EM_SETSEL, anchor, caret); }

    std::string FLines;
    std::unique_ptr<TWin32TextView> FView;
    LRESULT FCut = 0;       // characters in each of the run's lines but its last
    LRESULT FRunLines = 0;  // display lines of the run
};

TEST_F(LineMessagesTest, CountsAndFindsDisplayLines) {
    const LRESULT word_line = 1 + FRunLines;
    EXPECT_EQ(Send(EM_GETLINECOUNT, 0), word_line + 1);
    struct TCase {
        const char* Name;
        UINT Message;
        LRESULT Argument;
        LRESULT Expected;
    };
    const TCase cases[] = {
        {"the first line starts the text", EM_LINEINDEX, 0, 0},
        {"the run's first line", EM_LINEINDEX, 1, kRunStart},
        {"the wrap cuts the run where the x's fill the width", EM_LINELENGTH, kRunStart, FCut},
        {"the run's second line starts where the wrap cut", EM_LINEINDEX, 2, kRunStart + FCut},
        {"the line after the run", EM_LINEINDEX, word_line, kWordStart},
        {"no line past the last", EM_LINEINDEX, word_line + 1, -1},
        {"a line's length leaves out its line break", EM_LINELENGTH, 0, 2},
        {"an offset on the line break is on its line", EM_LINELENGTH, 2, 2},
        {"a cut line", EM_LINELENGTH, kRunStart + FCut, FCut},
        {"the run's last line", EM_LINELENGTH, kRunStart + kRunLength - 1, kRunLength - (FRunLines - 1) * FCut},
        {"the text's end is on the last line", EM_LINELENGTH, kWordStart + kWordLength, kWordLength},
        {"past the end, no line", EM_LINELENGTH, kWordStart + kWordLength + 1, 0},
        {"the line break is on the line it ends", EM_LINEFROMCHAR, 3, 0},
        {"the last character before a cut", EM_LINEFROMCHAR, kRunStart + FCut - 1, 1},
        {"a cut is on the line it starts", EM_LINEFROMCHAR, kRunStart + FCut, 2},
        {"past the end is on the last line", EM_LINEFROMCHAR, 100'000, word_line},
    };
    for (const TCase& row : cases) {
        EXPECT_EQ(Send(row.Message, row.Argument), row.Expected) << row.Name;
    }
}

TEST_F(LineMessagesTest, AnswersMinusOneAboutTheCaretAndTheSelection) {
    // From the first line to two characters into the run's second line, the caret at the end.
    Select(1, kRunStart + FCut + 2);
    EXPECT_EQ(Send(EM_LINEINDEX, -1), kRunStart + FCut) << "the caret's line";
    EXPECT_EQ(Send(EM_LINEFROMCHAR, -1), 0) << "the line where the selection begins";
    EXPECT_EQ(Send(EM_LINELENGTH, -1), 1 + FCut - 2) << "characters unselected on the lines selected";

    Select(kWordStart + 3, kWordStart + 3);
    EXPECT_EQ(Send(EM_LINEINDEX, -1), kWordStart);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, -1), 1 + FRunLines);
    EXPECT_EQ(Send(EM_LINELENGTH, -1), kWordLength);
}

TEST_F(LineMessagesTest, CopiesALineInUtf16WithoutAClosingNul) {
    const LRESULT word_line = 1 + FRunLines;
    struct TCase {
        const char* Name;
        LRESULT Line;
        WORD Room;
        std::wstring Expected;
    };
    const TCase cases[] = {
        {"a whole line", word_line, 16, L"\u041f\u043e\u043b\u0438\u043d\u043e\u043c"},
        {"cut to the buffer's size", word_line, 3, L"\u041f\u043e\u043b"},
        {"a line the wrap cut", 2, 64, std::wstring(static_cast<std::size_t>(FCut), L'x')},
        {"no line past the last", word_line + 1, 16, L""},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Name);
        wchar_t buffer[80];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        std::memcpy(buffer, &row.Room, sizeof row.Room);
        const LRESULT copied = Send(EM_GETLINE, row.Line, reinterpret_cast<LPARAM>(buffer));
        ASSERT_EQ(copied, static_cast<LRESULT>(row.Expected.size()));
        EXPECT_EQ(std::wstring(buffer, row.Expected.size()), row.Expected);
        if (copied > 0) {
            EXPECT_EQ(buffer[copied], L'#') << "written past the line";
        }
    }
}

TEST_F(LineMessagesTest, NamesTheLineAtTheTop) {
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE, 0), 0);
    FView->Model().ScrollLines(3);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE, 0), 3);
}

TEST_F(TextViewWindowTest, ScalesItsPaddingAndCaretWithTheDpi) {
    DWORD system_caret = 1;
    ASSERT_NE(SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &system_caret, 0), 0);
    for (const UINT dpi : {96U, 192U}) {
        SCOPED_TRACE(dpi);
        const int scale = static_cast<int>(dpi / 96);
        const std::unique_ptr<TWin32TextView> view = MakeView(&FText);
        view->SetFont(nullptr, 0, dpi);
        RECT client{};
        GetClientRect(view->Window(), &client);
        const RECT area = view->TextArea();
        EXPECT_EQ(area.left - client.left, 2 * scale);
        EXPECT_EQ(area.top - client.top, 1 * scale);

        SendMessageW(view->Window(), WM_SETFOCUS, 0, 0);
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        ASSERT_NE(GetGUIThreadInfo(GetCurrentThreadId(), &thread), 0);
        EXPECT_EQ(thread.hwndCaret, view->Window());
        EXPECT_EQ(thread.rcCaret.right - thread.rcCaret.left, static_cast<LONG>(system_caret) * scale);
        SendMessageW(view->Window(), WM_KILLFOCUS, 0, 0);
    }
}

// Win events this process hears, out of context: they come while its thread takes its messages.
std::vector<std::array<LONG_PTR, 4>> gHeardEvents;
void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    gHeardEvents.push_back({static_cast<LONG_PTR>(event), reinterpret_cast<LONG_PTR>(window), object, child});
}

class SelectionEventTest : public TextViewWindowTest {
protected:
    void SetUp() override {
        TextViewWindowTest::SetUp();
        FView = MakeView(&FText);
        FHook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_TEXTSELECTIONCHANGED, nullptr, Hear,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(FHook, nullptr);
        SelectionEventsSinceLastAsked();
    }
    void TearDown() override {
        if (FHook != nullptr) UnhookWinEvent(FHook);
        FView.reset();
        TextViewWindowTest::TearDown();
    }
    // Events come in the order they were sent: once a marker sent last has come, every event
    // sent before it has.
    int SelectionEventsSinceLastAsked() {
        const std::array<LONG_PTR, 4> marker{EVENT_OBJECT_NAMECHANGE, reinterpret_cast<LONG_PTR>(FParent), OBJID_WINDOW,
                                             CHILDID_SELF};
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, FParent, OBJID_WINDOW, CHILDID_SELF);
        const ULONGLONG deadline = GetTickCount64() + 10'000;
        while (std::find(gHeardEvents.begin(), gHeardEvents.end(), marker) == gHeardEvents.end() &&
               GetTickCount64() < deadline) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) DispatchMessageW(&message);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        EXPECT_NE(std::find(gHeardEvents.begin(), gHeardEvents.end(), marker), gHeardEvents.end())
            << "the marker event never came";
        const std::array<LONG_PTR, 4> selection{
            EVENT_OBJECT_TEXTSELECTIONCHANGED, reinterpret_cast<LONG_PTR>(FView->Window()), OBJID_CLIENT, CHILDID_SELF};
        const auto count = std::count(gHeardEvents.begin(), gHeardEvents.end(), selection);
        gHeardEvents.clear();
        return static_cast<int>(count);
    }

    std::unique_ptr<TWin32TextView> FView;
    HWINEVENTHOOK FHook = nullptr;
};

TEST_F(SelectionEventTest, TellsAssistiveToolsWhenTheCaretOrTheSelectionMoves) {
    const HWND window = FView->Window();
    struct TStep {
        const char* Name;
        std::function<void()> Act;
        int Events;
    };
    const TStep steps[] = {
        {"a program selects", [&] { SendMessageW(window, EM_SETSEL, 2, 5); }, 1},
        {"the same selection again", [&] { SendMessageW(window, EM_SETSEL, 2, 5); }, 0},
        {"a key moves the caret", [&] { SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0); }, 1},
        {"a scroll moves neither", [&] { FView->Model().ScrollLines(3); }, 0},
        {"a click",
         [&] {
             SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
             SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         1},
    };
    for (const TStep& step : steps) {
        step.Act();
        EXPECT_EQ(SelectionEventsSinceLastAsked(), step.Events) << step.Name;
    }
}

TEST_F(TextViewWindowTest, AReaderIsHandedALongTextsBeginningOnly) {
    // Numbered lines, each in one code page 1251 letter ('\xf0', U+0440), so a cut in the wrong
    // place or a wrong decoding shows.
    std::string text;
    std::wstring expected;
    for (int line = 0; text.size() <= kAccessibleTextLimit; ++line) {
        text += "\xf0" + std::to_string(line) + "\r\n";
        expected += L"\u0440" + std::to_wstring(line) + L"\r\n";
    }
    const std::unique_ptr<TWin32TextView> view = MakeView(&text);
    IAccessible* accessible = AccessibleOf(view->Window());
    ASSERT_NE(accessible, nullptr);
    BSTR value = nullptr;
    ASSERT_EQ(accessible->get_accValue(check::Self(), &value), S_OK);
    const std::wstring handed(value, SysStringLen(value));
    EXPECT_EQ(handed.size(), kAccessibleTextLimit);
    // Compared whole but not printed whole: a failure would print 64 K characters twice.
    EXPECT_TRUE(handed == expected.substr(0, handed.size())) << "not the text's beginning";
    SysFreeString(value);
    accessible->Release();
}

TEST_F(TextViewWindowTest, AnAccessibleObjectKeptPastItsViewAnswersNoMore) {
    std::unique_ptr<TWin32TextView> view = MakeView(&FText);
    const HWND window = view->Window();
    IAccessible* accessible = AccessibleOf(window);
    ASSERT_NE(accessible, nullptr);
    BSTR value = nullptr;
    ASSERT_EQ(accessible->get_accValue(check::Self(), &value), S_OK);
    EXPECT_EQ(SysStringLen(value), FText.size());
    SysFreeString(value);
    view.reset();

    // The window's handle may now name another window; the object must not read through it.
    const std::unique_ptr<TWin32TextView> successor = MakeView(&FText);
    value = nullptr;
    EXPECT_TRUE(FAILED(accessible->get_accValue(check::Self(), &value)));
    EXPECT_EQ(value, nullptr);
    SysFreeString(value);
    accessible->Release();
}

}  // namespace
}  // namespace polinom
