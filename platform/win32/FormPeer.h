// A form's window: a top-level window of the form's outer size and place, with its caption,
// colour and the program's icon. Closing it is closing the form.
#pragma once

#include "platform/win32/WindowPeer.h"

namespace polinom {

class TForm;

class TWin32FormPeer final : public TWin32WindowPeer {
public:
    explicit TWin32FormPeer(TForm& form);
    ~TWin32FormPeer() override;
    TWin32FormPeer(const TWin32FormPeer&) = delete;
    TWin32FormPeer& operator=(const TWin32FormPeer&) = delete;

    HWND Window() const override { return FWindow; }
    void BoundsChanged() override;
    void VisibleChanged() override;
    void PropertiesChanged() override;
    void DpiChanged() override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

    TForm& FForm;
    HWND FWindow = nullptr;
    HBRUSH FBackground = nullptr;
};

}  // namespace polinom
