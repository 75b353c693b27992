// The system's multi-line edit control, as the memo might have been: the time it takes to take the
// text of N terms, to compare with the drawn view the memo has (polinom_window_timing).
//
//   polinom_edit_control_timing [N...]        default: 1000 10000
//
// Larger N are left out by default: at 10^4 Wine's edit control already takes minutes.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1'000, 10'000};
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW form_class{};
    form_class.lpfnWndProc = DefWindowProcW;
    form_class.hInstance = instance;
    form_class.lpszClassName = L"EditControlTimingForm";
    RegisterClassW(&form_class);
    HWND form = CreateWindowExW(0, L"EditControlTimingForm", L"Form1", WS_OVERLAPPEDWINDOW, 192, 114, 870, 640, nullptr,
                                nullptr, instance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 56,
                                192, 340, 105, form, nullptr, instance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    for (const int size : sizes) {
        // The memo's three lines of size terms each, as the component writes them.
        std::wstring line = L"Полином 1: ";
        for (int i = 0; i < size; ++i) {
            line += L"+" + std::to_wstring(i * 37 % 1'000'000) + L"*(x^" + std::to_wstring(i) + L")";
        }
        line += L"\r\n\r\n";
        const std::wstring text = line + line + line;
        const auto start = std::chrono::steady_clock::now();
        SetWindowTextW(edit, text.c_str());
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("N=%d: the edit control took the text and painted in %.1f ms (%zu characters)\n", size, ms,
                    text.size());
        std::fflush(stdout);
    }
    return 0;
}
