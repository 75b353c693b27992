#include "platform/win32/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/view/ClipboardText.h"
#include "platform/view/FormActivation.h"
#include "platform/view/MessageLayout.h"
#include "platform/win32/Win32Support.h"
#include "platform/win32/WindowPeer.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

// The box's measures at 96 dots per inch, as Windows' own message boxes lay theirs out.
constexpr int kMargin = 11;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kBoxExtendedStyle = WS_EX_DLGMODALFRAME;

// An empty dialog titled "Polinom": the system's dialog class, which screen readers read as a
// dialog, and whose manager presses the default button on Enter and cancels on Escape. The
// controls are added once the text is measured.
std::vector<WORD> DialogTemplate() {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE header{};
    header.style = kBoxStyle;
    header.dwExtendedStyle = kBoxExtendedStyle;
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    for (const char c : kMessageBoxTitle) words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    return words;
}

// The font the system shows its message boxes' text in, at dpi.
HFONT CreateMessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(GetDpiForSystem()));
    return CreateFontIndirectW(&font);
}

struct TDisabledWindows {
    std::vector<HWND> Windows;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM disabled) {
    if (IsWindowEnabled(window) != 0 && IsWindowVisible(window) != 0) {
        EnableWindow(window, FALSE);
        reinterpret_cast<TDisabledWindows*>(disabled)->Windows.push_back(window);
    }
    return TRUE;
}

}  // namespace

HWND MessageBoxOwner() {
    const TForm* owner = MessageBoxOwnerForm([](const TForm& form) {
        HWND window = WindowOf(form);
        return window != nullptr && IsWindowVisible(window) != 0;
    });
    if (owner != nullptr) return WindowOf(*owner);
    // A form placed in a window of the program's own is never active itself: the box goes over
    // the program's window.
    return GetActiveWindow();
}

TWin32MessageBox::TWin32MessageBox(const AnsiString& text, HWND owner) : FMessage(text), FOwner(owner) {
    const std::vector<WORD> dialog = DialogTemplate();
    FWindow = CreateDialogIndirectParamW(ProgramInstance(), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                                         DialogProcedure, reinterpret_cast<LPARAM>(this));
    const TScreenRect screen = WorkAreaOf(FOwner);
    const SIZE size = LayOut(DpiOf(FWindow), screen);
    RECT owner_rect{};
    const TScreenRect over =
        FOwner != nullptr && GetWindowRect(FOwner, &owner_rect) != 0 ? ScreenRectOf(owner_rect) : screen;
    const TScreenRect placed = CentredOver(over, size.cx, size.cy, screen);
    SetWindowPos(FWindow, nullptr, placed.Left, placed.Top, placed.Width, placed.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

TWin32MessageBox::~TWin32MessageBox() {
    FView.reset();
    if (FWindow != nullptr) {
        SetWindowLongPtrW(FWindow, DWLP_USER, 0);
        DestroyWindow(FWindow);
    }
    if (FFont != nullptr) DeleteObject(FFont);
}

// Only the text's beginning is measured: its first lines choose the width, and the wrap is
// followed no further than the tallest box allowed.
SIZE TWin32MessageBox::LayOut(UINT dpi, const TScreenRect& screen) {
    const HFONT previous_font = FFont;
    FFont = CreateMessageFont(dpi);
    const TWin32TextView::TFontMeasures font = TWin32TextView::Measure(FFont);
    const TMessageLayout layout = LayOutMessage(FMessage, font.Advances, font.LineHeight, screen);
    const auto role = layout.Scrolls ? TWin32TextView::TRole::ScrolledMessage : TWin32TextView::TRole::Label;
    FView = std::make_unique<TWin32TextView>(FWindow, RECT{}, role, &FMessage);
    FView->SetFont(FFont, GetSysColor(COLOR_WINDOWTEXT), dpi);
    const SIZE text = FView->SizeForText(layout.TextWidth, layout.Lines);
    const int margin = Scaled(kMargin, dpi);
    const int bar_width = layout.Scrolls ? GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) : 0;
    const int button_width = Scaled(kButtonWidth, dpi);
    const int button_height = Scaled(kButtonHeight, dpi);
    const int inner_width = std::max(static_cast<int>(text.cx) + bar_width, button_width);
    const int client_width = inner_width + 2 * margin;
    const int client_height = margin + text.cy + margin + button_height + margin;

    SetWindowPos(FView->Window(), nullptr, margin, margin, text.cx, text.cy, SWP_NOZORDER);
    if (layout.Scrolls) {
        FScrollBar = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, margin + text.cx,
                                     margin, bar_width, text.cy, FWindow, nullptr, ProgramInstance(), nullptr);
        LinkScrollBar();
    }
    FOkButton =
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        (client_width - button_width) / 2, margin + text.cy + margin, button_width, button_height,
                        FWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), ProgramInstance(), nullptr);
    SendMessageW(FOkButton, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), FALSE);
    SendMessageW(FWindow, DM_SETDEFID, IDOK, 0);
    if (previous_font != nullptr) DeleteObject(previous_font);

    RECT frame{0, 0, client_width, client_height};
    AdjustWindowRectExForDpi(&frame, kBoxStyle, FALSE, kBoxExtendedStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void TWin32MessageBox::DestroyChildren() {
    FView.reset();
    FScrolling.reset();
    if (FScrollBar != nullptr) DestroyWindow(FScrollBar);
    if (FOkButton != nullptr) DestroyWindow(FOkButton);
    FScrollBar = FOkButton = nullptr;
}

// The children are made anew, as whether the text needs a scroll bar may differ at the new size;
// the focus and the part of the text in view are kept.
void TWin32MessageBox::FollowDpi(UINT dpi, const RECT& suggested) {
    const HWND focus = GetFocus();
    const bool button_focused = focus != nullptr && focus == FOkButton;
    const bool view_focused = focus != nullptr && FView != nullptr && focus == FView->Window();
    const std::size_t top = FView != nullptr ? FView->Model().TopOffset() : 0;
    DestroyChildren();
    LayOut(dpi, WorkAreaOfMonitor(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST)));
    if (top != 0) FView->Model().ScrollToOffset(top);
    if (button_focused) SetFocus(FOkButton);
    if (view_focused) SetFocus(FView->Window());
    SetWindowPos(FWindow, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32MessageBox::LinkScrollBar() {
    const RECT area = FView->TextArea();
    FScrolling.emplace(FMessage.size(), static_cast<float>(area.right - area.left),
                       FView->Advances()[static_cast<unsigned char>('0')]);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = FScrolling->Maximum();
    info.nPage = static_cast<UINT>(FScrolling->PageStep(FView->Model().FullyVisibleLineCount()));
    SetScrollInfo(FScrollBar, SB_CTL, &info, TRUE);
    FView->SetScrollListener(
        [this] { SetScrollPos(FScrollBar, SB_CTL, FScrolling->PositionOf(FView->Model().TopOffset()), TRUE); });
}

void TWin32MessageBox::Scroll(WPARAM request) {
    static constexpr struct {
        WORD Code;
        TScrollRequest Request;
    } kRequests[] = {
        {SB_LINEDOWN, TScrollRequest::LineDown}, {SB_LINEUP, TScrollRequest::LineUp},
        {SB_PAGEDOWN, TScrollRequest::PageDown}, {SB_PAGEUP, TScrollRequest::PageUp},
        {SB_TOP, TScrollRequest::Top},           {SB_BOTTOM, TScrollRequest::Bottom},
    };
    const WORD code = LOWORD(request);
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(FScrollBar, SB_CTL, &info);
        FScrolling->Scroll(FView->Model(), TScrollRequest::Position, info.nTrackPos);
        return;
    }
    for (const auto& known : kRequests) {
        if (known.Code == code) FScrolling->Scroll(FView->Model(), known.Request);
    }
}

INT_PTR CALLBACK TWin32MessageBox::DialogProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        auto* box = reinterpret_cast<TWin32MessageBox*>(lparam);
        box->FWindow = window;
        SetWindowLongPtrW(window, DWLP_USER, lparam);
        return FALSE;  // the focus is given once the button exists
    }
    auto* box = reinterpret_cast<TWin32MessageBox*>(GetWindowLongPtrW(window, DWLP_USER));
    return box != nullptr ? box->Handle(message, wparam, lparam) : FALSE;
}

INT_PTR TWin32MessageBox::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
                FDismissed = true;
                return TRUE;
            }
            return FALSE;
        case WM_VSCROLL:
            Scroll(wparam);
            return TRUE;
        case WM_DPICHANGED:
            FollowDpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
            return TRUE;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_DESTROY:
            // Whoever destroys the box ends its loop, as the system's own boxes' loops end: a host
            // that destroys its window takes the box over it along, and nothing then would wake a
            // loop that waits for the box to be dismissed. When the destruction comes inside
            // GetMessageW (a message another thread sent, which it handles without returning), the
            // loop waits on there: an empty message of the thread's own wakes it.
            FDismissed = true;
            PostMessageW(nullptr, WM_NULL, 0, 0);
            return FALSE;
        case WM_NCDESTROY:
            FWindow = FOkButton = FScrollBar = nullptr;
            return FALSE;
        default:
            return FALSE;
    }
}

bool TWin32MessageBox::CopiesTheMessage(const MSG& message) const {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) return false;
    if (message.wParam != 'C' && message.wParam != VK_INSERT) return false;
    if (GetFocus() == FView->Window() && FView->Model().HasSelection()) return false;
    return IsChild(FWindow, message.hwnd) != 0 || message.hwnd == FWindow;
}

// Modal as the class library's boxes are: every other window of the program is disabled until
// the box is dismissed, and the box runs its own message loop meanwhile.
void TWin32MessageBox::ShowModal() {
    TDisabledWindows disabled;
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    EnableWindow(FWindow, TRUE);
    ShowWindow(FWindow, SW_SHOW);
    SetForegroundWindow(FWindow);
    SetFocus(FOkButton);
    bool quit = false;
    int quit_code = 0;
    MSG message{};
    while (!FDismissed) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: the box goes, and the loop beneath it is told too.
            quit = true;
            quit_code = static_cast<int>(message.wParam);
            break;
        }
        if (got < 0) break;
        if (CopiesTheMessage(message)) {
            PutOnClipboard(FWindow, ClipboardTextOf(FMessage));
            continue;
        }
        if (IsDialogMessageW(FWindow, &message) == 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Windows destroyed meanwhile (the owner, with the box) are left alone.
    for (HWND window : disabled.Windows) {
        if (IsWindow(window) != 0) EnableWindow(window, TRUE);
    }
    // The owner takes the activation back before the box goes, so that it does not pass elsewhere.
    if (FOwner != nullptr && IsWindow(FOwner) != 0) SetActiveWindow(FOwner);
    if (FWindow != nullptr) ShowWindow(FWindow, SW_HIDE);
    if (quit) PostQuitMessage(quit_code);
}

}  // namespace polinom
