#include "polinom/win32/Win32WindowSystem.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "platform/InstalledWindowSystem.h"
#include "platform/ParentPeer.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/MemoPeer.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/StartFailure.h"
#include "polinom/platform/Memo.h"

namespace polinom {
namespace {

class TModalMessagePresenter final : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& text) override {
        TWin32MessageBox box(text, MessageBoxOwner());
        box.ShowModal();
    }
};

// The window system itself, behind TWin32WindowSystem.
class TWin32Backend final : public TInstalledWindowSystem {
public:
    TWin32Backend();

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;

private:
    void RunLoop() override;
    void EndLoop() override;
};

TWin32Backend::TWin32Backend() : TInstalledWindowSystem(std::make_unique<TModalMessagePresenter>()) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

std::unique_ptr<TWindowPeer> TWin32Backend::CreateFormPeer(TForm& form) {
    return std::make_unique<TWin32FormPeer>(form);
}

std::unique_ptr<TWindowPeer> TWin32Backend::CreateMemoPeer(TCustomMemo& memo) {
    return std::make_unique<TWin32MemoPeer>(memo, ParentPeerOf<TWin32WindowPeer>(memo).Window());
}

void TWin32Backend::RunLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab moves between a form's controls, as in a dialog.
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (root != nullptr && IsDialogMessageW(root, &message) != 0) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TWin32Backend::EndLoop() { PostQuitMessage(0); }

}  // namespace

TWin32WindowSystem::TWin32WindowSystem() : FBackend(std::make_unique<TWin32Backend>()) {}

TWin32WindowSystem::~TWin32WindowSystem() = default;

void TWin32WindowSystem::RunMessageLoop() { FBackend->RunMessageLoop(); }

void TWin32WindowSystem::Terminate() { FBackend->Terminate(); }

void ReportStartFailure(const std::string& utf8_line) {
    const int size = static_cast<int>(utf8_line.size());
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8_line.data(), size, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8_line.data(), size, text.data(), static_cast<int>(text.size()));
    MessageBoxW(nullptr, text.c_str(), L"Polinom", MB_OK | MB_ICONERROR);
}

}  // namespace polinom
