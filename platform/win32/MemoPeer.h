// A memo's window: the text view inside its parent's window, over the memo's own text.
#pragma once

#include <memory>

#include "platform/win32/TextView.h"
#include "platform/win32/WindowPeer.h"

namespace polinom {

class TCustomMemo;

class TWin32MemoPeer final : public TWin32WindowPeer {
public:
    TWin32MemoPeer(TCustomMemo& memo, HWND parent);
    ~TWin32MemoPeer() override;
    TWin32MemoPeer(const TWin32MemoPeer&) = delete;
    TWin32MemoPeer& operator=(const TWin32MemoPeer&) = delete;

    HWND Window() const override { return FView->Window(); }
    TWin32TextView& View() const { return *FView; }
    void BoundsChanged() override;
    void VisibleChanged() override;
    void PropertiesChanged() override;
    void TextChanged(std::size_t unchanged_prefix) override;
    void DpiChanged() override { BoundsChanged(); }

private:
    RECT ScaledBounds() const;

    TCustomMemo& FMemo;
    std::unique_ptr<TWin32TextView> FView;
    HFONT FFont = nullptr;
};

}  // namespace polinom
