// The text view as other programs and the user's commands reach it: the edit control's messages
// about its text and selection, the clipboard and the context menu.
#include <algorithm>

#include "platform/view/ClipboardText.h"
#include "platform/win32/TextView.h"
#include "platform/win32/Win32Support.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

enum TMenuCommand : UINT { kCopy = 1, kSelectAll = 2 };

// An offset as the edit control's messages give it: -1 and offsets past the end mean the end.
std::size_t OffsetFrom(WPARAM value, std::size_t size) {
    const auto offset = static_cast<INT_PTR>(value);
    return offset < 0 ? size : std::min(static_cast<std::size_t>(offset), size);
}

}  // namespace

bool TWin32TextView::HandleEditMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    const std::string& text = Text();
    switch (message) {
        case WM_GETTEXTLENGTH:
            result = static_cast<LRESULT>(text.size());
            return true;
        case WM_GETTEXT: {
            // wparam counts the buffer's characters, its closing NUL included.
            auto* buffer = reinterpret_cast<wchar_t*>(lparam);
            if (wparam == 0 || buffer == nullptr) return true;
            const std::size_t count = std::min<std::size_t>(text.size(), wparam - 1);
            const std::wstring wide = WideFromCp1251(std::string_view(text).substr(0, count));
            std::copy(wide.begin(), wide.end(), buffer);
            buffer[count] = L'\0';
            result = static_cast<LRESULT>(count);
            return true;
        }
        case WM_SETTEXT:
            // The text belongs to its owner: the view does not take another.
            result = FALSE;
            return true;
        case EM_GETSEL: {
            const auto start = static_cast<DWORD>(std::min<std::size_t>(FModel.SelectionStart(), MAXDWORD));
            const auto end = static_cast<DWORD>(std::min<std::size_t>(FModel.SelectionEnd(), MAXDWORD));
            if (wparam != 0) *reinterpret_cast<DWORD*>(wparam) = start;
            if (lparam != 0) *reinterpret_cast<DWORD*>(lparam) = end;
            result = MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
            return true;
        }
        case EM_SETSEL: {
            // A start of -1 takes the selection away, as the edit control does.
            if (static_cast<INT_PTR>(wparam) == -1) {
                FModel.Select(FModel.Caret(), FModel.Caret());
            } else {
                FModel.Select(OffsetFrom(wparam, text.size()), OffsetFrom(static_cast<WPARAM>(lparam), text.size()));
            }
            return true;
        }
        case EM_POSFROMCHAR: {
            const std::size_t offset = std::min(static_cast<std::size_t>(wparam), text.size());
            const RECT area = TextArea();
            int y = area.top;
            result = -1;
            for (const TDisplayLine& line : FModel.VisibleLines()) {
                if (offset >= line.Start && (offset < line.Next || line.Last)) {
                    const int x = area.left + static_cast<int>(FModel.XOf(line, offset));
                    result = MAKELRESULT(x, y);
                    break;
                }
                y += LineHeight();
            }
            return true;
        }
        case EM_CHARFROMPOS: {
            const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
            const std::size_t offset = PlaceAt(point).Offset;
            result = static_cast<LRESULT>(std::min<std::size_t>(offset, 0xFFFF));
            return true;
        }
        case WM_COPY:
            CopySelection();
            return true;
        case EM_SETREADONLY:
            result = TRUE;
            return true;
        default:
            return false;
    }
}

// Unicode text with CR LF line ends, as Windows programs paste it.
void TWin32TextView::CopySelection() const {
    if (FModel.HasSelection()) PutOnClipboard(FWindow, ClipboardTextOf(FModel.SelectedText()));
}

// The right mouse button, the Menu key and Shift+F10 (from the keyboard, where lparam is -1, the
// menu opens at the caret): Copy and Select All, as an edit control's read-only menu offers them.
void TWin32TextView::ShowContextMenu(LPARAM where) {
    POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    if (where == -1) {
        const RECT caret = CaretRect();
        const RECT area = TextArea();
        at = IsRectEmpty(&caret) ? POINT{area.left, area.top} : POINT{caret.left, caret.bottom};
        ClientToScreen(FWindow, &at);
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (FModel.HasSelection() ? MF_ENABLED : MF_GRAYED), kCopy, L"&Copy\tCtrl+C");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (Text().empty() ? MF_GRAYED : MF_ENABLED), kSelectAll, L"Select &All\tCtrl+A");
    const auto command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, FWindow, nullptr));
    DestroyMenu(menu);
    if (command == kCopy) CopySelection();
    if (command == kSelectAll) SelectAll();
}

}  // namespace polinom
