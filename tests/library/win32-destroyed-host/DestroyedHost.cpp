// A host whose window is closed while the component's box is open over it, by a message another
// thread sends (as another program closes a window; GetMessageW handles it without returning).
// The box goes with the window. The program goes on: from its window's end on it takes the
// messages itself. It prints what it met, one line each:
//
//   empty text box at once: yes        the component's window, visible right after placing
//   SetPolinoms returned               the box's loop ended with its window
//   taken: "Constustor" ...            what the program's presenter took, in order
//   windows left: 0                    the program's windows still on the screen
//
// and ends with status 0; 1 when its window could not be made. A loop that waits on a window that
// is gone never prints the second line: whoever runs it bounds the wait.
#include <polinom/UPolinom.h>
#include <polinom/platform/Dialogs.h>
#include <polinom/platform/Forms.h>
#include <polinom/platform/StringList.h>
#include <polinom/win32/HostWindow.h>
#include <polinom/win32/Win32WindowSystem.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

class TRecorder final : public polinom::TMessagePresenter {
public:
    void ShowMessage(const polinom::AnsiString& text) override { Taken.push_back(text); }
    std::vector<polinom::AnsiString> Taken;
};

TRecorder Recorder;

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        // No window to show a box over any more: the messages are the program's from now on.
        polinom::SetMessagePresenter(&Recorder);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// Waits, within a bound, for the component's box to show, and closes the host window then.
void CloseHostOnceABoxShows(HWND host) {
    for (int waited = 0; waited < 20'000; waited += 20) {
        const HWND box = FindWindowW(L"#32770", L"Polinom");
        DWORD process = 0;
        if (box != nullptr) GetWindowThreadProcessId(box, &process);
        // The style, not IsWindowVisible, which Wine answers false to another thread.
        if (process == GetCurrentProcessId() && (GetWindowLongW(box, GWL_STYLE) & WS_VISIBLE) != 0) break;
        Sleep(20);
    }
    SendMessageW(host, WM_CLOSE, 0, 0);
}

BOOL CALLBACK CountShown(HWND window, LPARAM count) {
    if (IsWindowVisible(window) != 0) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

std::string Quoted(const polinom::AnsiString& text) {
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

int main() {
    // The program's presenter before the window system: the construction messages are its.
    polinom::SetMessagePresenter(&Recorder);
    polinom::TWin32WindowSystem window_system;
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = HostProcedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"DestroyedHost";
    RegisterClassExW(&window_class);
    const HWND host = CreateWindowExW(0, window_class.lpszClassName, L"Destroyed host",
                                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40, 40, 480, 300, nullptr,
                                      nullptr, window_class.hInstance, nullptr);
    if (host == nullptr) return 1;
    {
        polinom::TForm form(nullptr);
        polinom::TPolinom polinom(nullptr);
        const HWND form_window = polinom::PlaceFormInWindow(form, host, RECT{8, 8, 448, 248});
        polinom.SetParent(&form);
        const HWND memo = FindWindowExW(form_window, nullptr, L"TMemo", nullptr);
        std::printf("empty text box at once: %s\n",
                    memo != nullptr && IsWindowVisible(memo) != 0 && GetWindowTextLengthW(memo) == 0 ? "yes" : "no");
        std::fflush(stdout);

        // The assignment's boxes are the window system's, until the window goes.
        polinom::SetMessagePresenter(nullptr);
        std::thread closer(CloseHostOnceABoxShows, host);
        polinom::TStringList lines;
        lines.Add("1,2,3");
        lines.Add("4,5,6");
        polinom.SetPolinoms(&lines);
        std::printf("SetPolinoms returned\n");
        closer.join();
    }
    std::printf("taken:");
    for (const auto& text : Recorder.Taken) std::printf(" %s", Quoted(text).c_str());
    int shown = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountShown, reinterpret_cast<LPARAM>(&shown));
    std::printf("\nwindows left: %d\n", shown);
    polinom::SetMessagePresenter(nullptr);
    return 0;
}
