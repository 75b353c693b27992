#include "platform/win32/FormPeer.h"

#include <utility>

#include "platform/view/FormActivation.h"
#include "platform/view/FormGeometry.h"
#include "platform/win32/Win32Support.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

constexpr const wchar_t* kFormClass = L"TForm";
// Its controls are left out of what the form paints: painting under them first is what flickers.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// A form placed in a window of the program's own: the program places and activates it.
bool IsChildWindow(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0; }

void RegisterFormClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = ProgramInstance();
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hIcon = LoadIconW(ProgramInstance(), L"MAINICON");
        window_class.hIconSm =
            static_cast<HICON>(LoadImageW(ProgramInstance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), 0));
        window_class.lpszClassName = kFormClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    static_cast<void>(registered);
}

}  // namespace

TWin32FormPeer::TWin32FormPeer(TForm& form) : FForm(form) {
    RegisterFormClass(WindowProcedure);
    FWindow = CreateWindowExW(0, kFormClass, L"", kFormStyle, form.Left(), form.Top(), form.Width(), form.Height(),
                              nullptr, nullptr, ProgramInstance(), this);
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TWin32FormPeer::~TWin32FormPeer() {
    FormWindowGone(FForm);
    if (FWindow != nullptr) {
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
        DestroyWindow(FWindow);
    }
    if (FBackground != nullptr) DeleteObject(FBackground);
}

// The stored place and size, the size scaled for the screen's density, the whole window kept on
// the screen.
void TWin32FormPeer::BoundsChanged() {
    if (FWindow == nullptr || IsChildWindow(FWindow)) return;
    const UINT dpi = DpiOf(FWindow);
    RECT frame{};
    AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, 0, dpi);
    const TScreenRect stored{FForm.Left(), FForm.Top(), Scaled(FForm.Width(), dpi), Scaled(FForm.Height(), dpi)};
    const TScreenRect kept = FormWindowBounds(FormSizeOnThisPlatform(), stored,
                                              {-frame.left, -frame.top, frame.right, frame.bottom}, WorkAreaOf(FWindow))
                                 .Outer;
    SetWindowPos(FWindow, nullptr, kept.Left, kept.Top, kept.Width, kept.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32FormPeer::VisibleChanged() {
    if (FWindow == nullptr || FForm.Visible() == (IsWindowVisible(FWindow) != 0)) return;
    ShowWindow(FWindow, FForm.Visible() ? SW_SHOW : SW_HIDE);
    if (FForm.Visible() && !IsChildWindow(FWindow)) SetForegroundWindow(FWindow);
}

void TWin32FormPeer::PropertiesChanged() {
    if (FWindow == nullptr) return;
    SetWindowTextW(FWindow, WideFromCp1251(FForm.Caption()).c_str());
    if (FBackground != nullptr) DeleteObject(FBackground);
    FBackground = CreateSolidBrush(ColorOf(FForm.Color()));
    InvalidateRect(FWindow, nullptr, TRUE);
    FForm.ParentFontChanged();
}

void TWin32FormPeer::DpiChanged() {
    if (FWindow == nullptr) return;
    // On a new density every child is placed, sized and given its font anew.
    for (int i = 0; i < FForm.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(FForm.Controls(i));
        auto* peer = child != nullptr ? dynamic_cast<TWin32WindowPeer*>(child->Peer()) : nullptr;
        if (peer == nullptr) continue;
        peer->DpiChanged();
        peer->PropertiesChanged();
    }
}

LRESULT CALLBACK TWin32FormPeer::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* peer = static_cast<TWin32FormPeer*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        peer->FWindow = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<TWin32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (peer == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    return peer->Handle(message, wparam, lparam);
}

LRESULT TWin32FormPeer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            // The form decides: it hides itself and, being the main form, ends the application.
            FForm.Close();
            return 0;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(FWindow, &client);
            FillRect(reinterpret_cast<HDC>(wparam), &client, FBackground);
            return 1;
        }
        case WM_ACTIVATE:
            if (LOWORD(wparam) != WA_INACTIVE) FormActivated(FForm);
            break;
        case WM_SETFOCUS:
            // The focus goes on to the first child that takes it, as in a dialog.
            if (HWND first = GetNextDlgTabItem(FWindow, nullptr, FALSE)) SetFocus(first);
            return 0;
        case WM_NCDESTROY: {
            // Destroyed with the program's window it was placed in: nothing of the form's touches
            // the handle again, which the system may give to another window.
            const HWND window = std::exchange(FWindow, nullptr);
            return DefWindowProcW(window, message, wparam, lparam);
        }
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(FWindow, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            DpiChanged();
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(FWindow, message, wparam, lparam);
}

}  // namespace polinom
