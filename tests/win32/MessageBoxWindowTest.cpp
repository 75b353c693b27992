// The message box in-process: moved to a screen of another density, it lays itself out anew there.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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

struct TBoxParts {
    RECT Box{};
    RECT Button{};
    RECT Text{};
    LONG FontHeight = 0;
};

TBoxParts PartsOf(const TWin32MessageBox& box) {
    const HWND button = GetDlgItem(box.Window(), IDOK);
    const HWND text = FindWindowExW(box.Window(), nullptr, TWin32TextView::kClassName, nullptr);
    EXPECT_NE(button, nullptr);
    EXPECT_NE(text, nullptr);
    return {WindowRect(box.Window()), WindowRect(button), WindowRect(text), FontHeightOf(button)};
}

TEST(MessageBoxWindowTest, FollowsTheDotsPerInchOfItsNewScreen) {
    // A short message and one that needs a scroll bar.
    std::string long_message;
    for (int line = 0; line < 400; ++line) long_message += "1+2*(x^" + std::to_string(line) + ")\r\n";
    for (const std::string& message : {std::string("Polinom: 1+2*(x^1)"), long_message}) {
        SCOPED_TRACE(message.size());
        TWin32MessageBox box(message, nullptr);
        const TBoxParts before = PartsOf(box);
        const RECT suggested{before.Box.left + 10, before.Box.top + 20, before.Box.left + 10 + 2 * Width(before.Box),
                             before.Box.top + 20 + 2 * Height(before.Box)};
        SendMessageW(box.Window(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
        const TBoxParts after = PartsOf(box);

        EXPECT_TRUE(EqualRect(&after.Box, &suggested) != 0)
            << after.Box.left << "," << after.Box.top << " " << Width(after.Box) << "x" << Height(after.Box);
        EXPECT_EQ(after.FontHeight, 2 * before.FontHeight);
        EXPECT_EQ(Width(after.Button), 2 * Width(before.Button));
        EXPECT_EQ(Height(after.Button), 2 * Height(before.Button));
        // The text is measured anew in the larger font: twice as large, give or take the rounding
        // of the font's glyphs. A scrolled text is as tall as a share of the work area allows, which
        // depends on the screen Wine's desktop was given: it only grows.
        const double text_height_ratio = static_cast<double>(Height(after.Text)) / Height(before.Text);
        if (message.size() < 100) {
            EXPECT_NEAR(text_height_ratio, 2.0, 0.25) << Height(before.Text) << " -> " << Height(after.Text);
        } else {
            EXPECT_GT(text_height_ratio, 1.25) << Height(before.Text) << " -> " << Height(after.Text);
        }
        // The button stays inside the box.
        RECT client{};
        GetClientRect(box.Window(), &client);
        POINT corner{after.Button.right, after.Button.bottom};
        ScreenToClient(box.Window(), &corner);
        EXPECT_LE(corner.y, client.bottom);
    }
}

// A host may destroy its window while a box is open over it; the box goes with its owner, and its
// loop must end then, as the system's own boxes' loops do, though nothing posts the program's end.
// Should the loop wait on, a watchdog ends it after a while with the program's end, and the test
// fails instead of hanging.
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

TEST(MessageBoxWindowTest, ItsLoopEndsWhenItsOwnerIsDestroyed) {
    g_owner = CreateWindowExW(0, L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(g_owner, nullptr);
    const AnsiString message = "Addition";
    TWin32MessageBox box(message, g_owner);
    ASSERT_NE(SetTimer(nullptr, 0, 100, DestroyOwner), 0U);
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 10'000, Watchdog);
    ASSERT_NE(watchdog, 0U);

    box.ShowModal();

    KillTimer(nullptr, watchdog);
    MSG quit{};
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0) {
    }
    EXPECT_FALSE(g_watchdog_fired) << "the box's loop went on waiting after its window was destroyed";
    EXPECT_EQ(IsWindow(g_owner), FALSE);
    EXPECT_EQ(box.Window(), nullptr);
}

}  // namespace
}  // namespace polinom
