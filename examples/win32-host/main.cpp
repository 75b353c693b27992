// polinom-win32-host: a window of the program's own, made with the Windows API, with two edits for
// the lines of coefficients, a button "Add" (Enter in an edit presses it) and TPolinom under them,
// whose memo shows the sum.
#include <polinom/UPolinom.h>
#include <polinom/platform/CodePage1251.h>
#include <polinom/platform/Forms.h>
#include <polinom/platform/StringList.h>
#include <polinom/win32/HostWindow.h>
#include <polinom/win32/Win32WindowSystem.h>
#include <windows.h>

#include <string>

namespace {

constexpr int kMargin = 8;
constexpr int kEditHeight = 24;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
// Enter in a dialog-like window presses the button of this id when none is named the default.
constexpr int kAddButton = IDOK;

struct THost {
    HWND Window = nullptr;
    HWND FirstLine = nullptr;
    HWND SecondLine = nullptr;
    HWND AddButton = nullptr;
    HWND FormWindow = nullptr;
    polinom::TPolinom* Polinom = nullptr;
};

THost Host;

// The edit's text in code page 1251, the component's own; a character it lacks becomes "?", which
// the component refuses as any other bad character.
polinom::AnsiString LineOf(HWND edit) {
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(edit, wide.data(), static_cast<int>(wide.size()))));
    if (wide.empty()) return {};
    const int wide_size = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(1251, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
    std::string line(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(1251, 0, wide.data(), wide_size, line.data(), size, nullptr, nullptr);
    return line;
}

void Add() {
    polinom::TStringList lines;
    lines.Add(LineOf(Host.FirstLine));
    lines.Add(LineOf(Host.SecondLine));
    Host.Polinom->SetPolinoms(&lines);
}

// The edits and the button across the top, the component filling the rest.
void LayOut(int width, int height) {
    const int inner = width - 2 * kMargin;
    MoveWindow(Host.FirstLine, kMargin, kMargin, inner, kEditHeight, TRUE);
    MoveWindow(Host.SecondLine, kMargin, 2 * kMargin + kEditHeight, inner, kEditHeight, TRUE);
    MoveWindow(Host.AddButton, kMargin, 3 * kMargin + 2 * kEditHeight, kButtonWidth, kButtonHeight, TRUE);
    const int top = 4 * kMargin + 2 * kEditHeight + kButtonHeight;
    const int rest = height - top - kMargin;
    if (Host.FormWindow != nullptr) MoveWindow(Host.FormWindow, kMargin, top, inner, rest, TRUE);
    if (Host.Polinom != nullptr) Host.Polinom->SetBounds(0, 0, inner, rest);
}

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wparam) == kAddButton && Host.Polinom != nullptr) Add();
            return 0;
        case WM_SIZE:
            LayOut(LOWORD(lparam), HIWORD(lparam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

HWND CreateChild(const wchar_t* window_class, const wchar_t* text, DWORD style, int id) {
    return CreateWindowExW(window_class == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0, window_class, text,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 0, Host.Window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = HostProcedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"PolinomWin32Host";
    if (RegisterClassExW(&window_class) == 0) return 1;

    // Made before any window of the library's, so that its boxes and its memo are real windows.
    polinom::TWin32WindowSystem window_system;
    Host.Window = CreateWindowExW(WS_EX_CONTROLPARENT, window_class.lpszClassName, L"Polinom in a Win32 window",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 560, 400,
                                  nullptr, nullptr, instance, nullptr);
    if (Host.Window == nullptr) return 1;
    Host.FirstLine = CreateChild(L"EDIT", L"", ES_AUTOHSCROLL, 101);
    Host.SecondLine = CreateChild(L"EDIT", L"", ES_AUTOHSCROLL, 102);
    Host.AddButton = CreateChild(L"BUTTON", L"Add", BS_DEFPUSHBUTTON, kAddButton);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND child : {Host.FirstLine, Host.SecondLine, Host.AddButton}) SendMessageW(child, WM_SETFONT, font, TRUE);
    ShowWindow(Host.Window, show);
    UpdateWindow(Host.Window);

    try {
        // The component's construction boxes show over this window, which is active by now.
        polinom::TForm form(nullptr);
        polinom::TPolinom polinom(nullptr);
        Host.FormWindow = polinom::PlaceFormInWindow(form, Host.Window, RECT{0, 0, 0, 0});
        polinom.SetParent(&form);
        polinom.SetVisible(true);
        Host.Polinom = &polinom;
        RECT client{};
        GetClientRect(Host.Window, &client);
        LayOut(client.right, client.bottom);
        SetFocus(Host.FirstLine);

        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // Tab between the fields and Enter for the button, as in a dialog.
            if (IsDialogMessageW(Host.Window, &message) != 0) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Host.Polinom = nullptr;
        Host.FormWindow = nullptr;
        return static_cast<int>(message.wParam);
    } catch (const polinom::Exception& error) {
        // A desktop program has no standard error to write to: the system's own box says it.
        const std::u16string text = polinom::Utf16FromCp1251(error.Message());
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()), L"Polinom", MB_OK | MB_ICONERROR);
        return 1;
    }
}
