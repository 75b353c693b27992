// The message box in-process: moved to a screen of another density, it lays itself out anew there;
// destroyed with its owner, its loop ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/win32/MessageBox.h"

namespace polinom {
namespace {

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

LONG FontHeightOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    EXPECT_NE(GetObjectW(font, sizeof description, &description), 0) << "no font";
    return description.lfHeight;
}

// The height of a line in the window's font, as the system measures it.
LONG LineHeightOf(HWND window) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

// The frame Windows draws around the window: its outer height less its client area's.
LONG FrameHeightOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return Height(WindowRect(window)) - Height(client);
}

struct TBoxParts {
    RECT Box{};
    RECT Button{};
    RECT Text{};
    LONG FontHeight = 0;
    LONG LineHeight = 0;
    LONG TextFrameHeight = 0;
};

TBoxParts PartsOf(const TWin32MessageBox& box) {
    const HWND button = GetDlgItem(box.Window(), IDOK);
    const HWND text = FindWindowExW(box.Window(), nullptr, TWin32TextView::kClassName, nullptr);
    EXPECT_NE(button, nullptr);
    EXPECT_NE(text, nullptr);
    return {WindowRect(box.Window()), WindowRect(button),   WindowRect(text),
            FontHeightOf(button),     LineHeightOf(button), FrameHeightOf(text)};
}

// The height of the text's view by the layout's rule, at dpi, for a screen whose free area is
// work_height tall: a short message's one line, or as many lines as five eighths of that height
// hold in the box's font, 24 at most, with the padding of a scrolled text's view, 1 pixel at 96
// dots per inch above and below, and its frame.
LONG ExpectedTextHeight(const TBoxParts& parts, bool scrolls, LONG work_height, UINT dpi) {
    if (!scrolls) return parts.LineHeight;
    const LONG lines = std::clamp<LONG>(work_height * 5 / 8 / parts.LineHeight, 1, 24);
    return lines * parts.LineHeight + 2 * MulDiv(1, static_cast<int>(dpi), 96) + parts.TextFrameHeight;
}

TEST(MessageBoxWindowTest, FollowsTheDotsPerInchOfItsNewScreen) {
    // A short message and one that needs a scroll bar.
    std::string long_message;
    for (int line = 0; line < 400; ++line) long_message += "1+2*(x^" + std::to_string(line) + ")\r\n";
    // The one screen's free area, which every layout fits. At four times 96 dots per inch, 24 lines
    // of the font take more than five eighths of any screen less than about 1900 pixels tall.
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    ASSERT_NE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &screen), 0);
    const LONG work_height = Height(screen.rcWork);
    for (const std::string& message : {std::string("Polinom: 1+2*(x^1)"), long_message}) {
        for (const UINT dpi : {192U, 384U}) {
            SCOPED_TRACE(std::to_string(message.size()) + " bytes at " + std::to_string(dpi) + " dpi");
            const bool scrolls = message.size() > 100;
            const auto scale = static_cast<LONG>(dpi / 96);
            TWin32MessageBox box(message, nullptr);
            const TBoxParts before = PartsOf(box);
            EXPECT_EQ(Height(before.Text), ExpectedTextHeight(before, scrolls, work_height, 96));
            const RECT suggested{before.Box.left + 10, before.Box.top + 20,
                                 before.Box.left + 10 + scale * Width(before.Box),
                                 before.Box.top + 20 + scale * Height(before.Box)};
            SendMessageW(box.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
            const TBoxParts after = PartsOf(box);

            EXPECT_TRUE(EqualRect(&after.Box, &suggested) != 0)
                << after.Box.left << "," << after.Box.top << " " << Width(after.Box) << "x" << Height(after.Box);
            EXPECT_EQ(after.FontHeight, scale * before.FontHeight);
            EXPECT_EQ(Width(after.Button), scale * Width(before.Button));
            EXPECT_EQ(Height(after.Button), scale * Height(before.Button));
            // The text is measured anew in the larger font: its lines are as tall as that font's,
            // and a scrolled text shows as many of them as the same screen holds.
            EXPECT_EQ(Height(after.Text), ExpectedTextHeight(after, scrolls, work_height, dpi))
                << "lines of " << before.LineHeight << " -> " << after.LineHeight << " pixels, on a work area "
                << work_height << " pixels tall";
            // The button stays inside the box.
            RECT client{};
            GetClientRect(box.Window(), &client);
            POINT corner{after.Button.right, after.Button.bottom};
            ScreenToClient(box.Window(), &corner);
            EXPECT_LE(corner.y, client.bottom);
        }
    }
}

// A host may destroy its window while a box is open over it, from a message the box's loop
// dispatches or from one that another thread sends, which GetMessageW handles without returning;
// the box goes with its owner, and its loop must end then, as the system's own boxes' loops do,
// though nothing posts the program's end. Should the loop wait on, a watchdog ends it after a while
// with the program's end, and the test fails instead of hanging.
HWND g_owner = nullptr;
bool g_watchdog_fired = false;

void CALLBACK DestroyOwner(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    DestroyWindow(g_owner);
}

void CALLBACK Watchdog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    g_watchdog_fired = true;
    PostQuitMessage(0);
}

// Closing the owner as another program or thread closes a window: WM_CLOSE sent, once the box
// shows, whose default handling destroys the window. (The box's own style says whether it shows:
// Wine's IsWindowVisible answers another thread false.)
void CloseOwnerFromAnotherThread(HWND box) {
    for (int waited = 0; waited < 10'000 && (GetWindowLongW(box, GWL_STYLE) & WS_VISIBLE) == 0; waited += 10) {
        Sleep(10);
    }
    SendMessageW(g_owner, WM_CLOSE, 0, 0);
}

TEST(MessageBoxWindowTest, ItsLoopEndsWhenItsOwnerIsDestroyed) {
    for (const bool from_another_thread : {false, true}) {
        SCOPED_TRACE(from_another_thread ? "closed by a message another thread sends" : "destroyed by a timer");
        g_watchdog_fired = false;
        g_owner = CreateWindowExW(0, L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(g_owner, nullptr);
        const AnsiString message = "Addition";
        TWin32MessageBox box(message, g_owner);
        const UINT_PTR watchdog = SetTimer(nullptr, 0, 10'000, Watchdog);
        ASSERT_NE(watchdog, 0U);
        std::thread closer;
        if (from_another_thread) {
            closer = std::thread(CloseOwnerFromAnotherThread, box.Window());
        } else {
            ASSERT_NE(SetTimer(nullptr, 0, 100, DestroyOwner), 0U);
        }

        box.ShowModal();

        KillTimer(nullptr, watchdog);
        if (closer.joinable()) closer.join();
        // The thread's own messages left behind (the watchdog's quit, the box's wake-up): a window
        // of -1 takes those alone.
        MSG left{};
        while (PeekMessageW(&left, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE) != 0) {
        }
        EXPECT_FALSE(g_watchdog_fired) << "the box's loop went on waiting after its window was destroyed";
        EXPECT_EQ(IsWindow(g_owner), FALSE);
        EXPECT_EQ(box.Window(), nullptr);
    }
}

}  // namespace
}  // namespace polinom
