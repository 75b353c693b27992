// The edit control's messages about lines, answered as a multi-line edit control that wraps its
// words answers them: a line is a display line, counted from 0 at the top, and every count is in
// characters, one for each byte of the text.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/win32/TextView.h"
#include "platform/win32/Win32Support.h"

namespace polinom {
namespace {

// An edit control's line or offset argument, where -1 asks about the caret or the selection.
constexpr INT_PTR kAboutTheSelection = -1;

LRESULT ResultFrom(std::size_t value) { return static_cast<LRESULT>(std::min<std::size_t>(value, INT_MAX)); }

}  // namespace

bool TWin32TextView::HandleLineMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    const auto argument = static_cast<INT_PTR>(wparam);
    switch (message) {
        case EM_GETLINECOUNT:
            result = ResultFrom(FModel.Layout().LineCount());
            return true;
        case EM_GETFIRSTVISIBLELINE:
            result = ResultFrom(FModel.Layout().LineNumberOf(FModel.TopOffset()));
            return true;
        case EM_LINEINDEX: {
            // -1: the line the caret is on. No line past the last.
            TWrapLayout& wrap = FModel.Layout();
            if (argument == kAboutTheSelection) {
                result = ResultFrom(FModel.CaretLineStart());
            } else if (argument < 0 || static_cast<std::size_t>(argument) >= wrap.LineCount()) {
                result = -1;
            } else {
                result = ResultFrom(wrap.StartOfLine(static_cast<std::size_t>(argument)));
            }
            return true;
        }
        case EM_LINEFROMCHAR: {
            // -1: the line where the selection begins, or the caret's line when nothing is
            // selected. An offset past the end is on the last line.
            TWrapLayout& wrap = FModel.Layout();
            std::size_t offset = FModel.Text().size();
            if (argument == kAboutTheSelection) {
                offset = FModel.HasSelection() ? FModel.SelectionStart() : FModel.CaretLineStart();
            } else if (argument >= 0) {
                offset = std::min(static_cast<std::size_t>(argument), offset);
            }
            result = ResultFrom(wrap.LineNumberOf(offset));
            return true;
        }
        case EM_LINELENGTH: {
            // -1: the characters left unselected on the lines the selection touches; with nothing
            // selected, the caret's line. An offset past the end has no line.
            if (argument == kAboutTheSelection) {
                const TDisplayLine first = FModel.LineHolding(FModel.SelectionStart());
                const TDisplayLine last = FModel.LineHolding(FModel.SelectionEnd());
                const std::size_t before = FModel.SelectionStart() - first.Start;
                const std::size_t after = last.End - std::min(last.End, FModel.SelectionEnd());
                result = ResultFrom(before + after);
            } else if (argument < 0 || static_cast<std::size_t>(argument) > FModel.Text().size()) {
                result = 0;
            } else {
                const TDisplayLine line = FModel.LineHolding(static_cast<std::size_t>(argument));
                result = ResultFrom(line.End - line.Start);
            }
            return true;
        }
        case EM_GETLINE: {
            // The buffer's first WORD gives its size in characters; the line is copied over it,
            // cut to that size, with no closing NUL.
            auto* buffer = reinterpret_cast<wchar_t*>(lparam);
            TWrapLayout& wrap = FModel.Layout();
            result = 0;
            if (buffer == nullptr || argument < 0 || static_cast<std::size_t>(argument) >= wrap.LineCount())
                return true;
            const TDisplayLine line = wrap.LineAt(wrap.StartOfLine(static_cast<std::size_t>(argument)));
            WORD room = 0;
            std::memcpy(&room, buffer, sizeof room);
            const std::size_t count = std::min<std::size_t>(line.End - line.Start, room);
            const std::wstring wide = WideFromCp1251(std::string_view(FModel.Text()).substr(line.Start, count));
            std::copy(wide.begin(), wide.end(), buffer);
            result = ResultFrom(wide.size());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace polinom
