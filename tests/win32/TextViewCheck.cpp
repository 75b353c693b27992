// What another program reads of a text view (window class TMemo) in the running program, as such
// programs read an edit control: through the edit control's messages, the thread's caret, Microsoft
// Active Accessibility and the clipboard. Run beside the program, it prints what it found, one
// "name: value" a line.
//
//   text_view_check state TITLE    the selection, the caret, where the selection's ends and the
//                                  first character in view are, the memo's client area on the
//                                  screen (left,top widthxheight), whether a menu is open, the
//                                  text's length and the line numbering around the first line in
//                                  view and the caret
//   text_view_check line TITLE NUMBER
//                                  display line NUMBER: its start, length and text, and where it
//                                  and the next line are drawn in the memo's client area
//   text_view_check value TITLE    the accessible value, its line ends written out
//   text_view_check measure TITLE  the form's outer size, the memo's bounds in it, the height of a
//                                  line and the width of the text's first ten characters
//   text_view_check point TITLE OFFSET
//                                  where the character at OFFSET is drawn, on the screen
//   text_view_check clipboard      the clipboard's Unicode text, its line ends written out
//   text_view_check clear-clipboard
//
// TITLE is the top-level window the memo is found in. Exit status 0 when the window was found and
// every call succeeded, 1 when it was not found, 2 on a wrong command line, 3 when a call failed
// (it is named on standard error).
#include <oleacc.h>
#include <stdio.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <string>

#include "CheckSupport.h"

namespace {

using check::Succeeded;

struct TPoint {
    bool InView = false;
    int X = 0;
    int Y = 0;
};

// Where the character at offset is drawn in the memo's client area; out of view when its line is.
TPoint PointOf(HWND memo, std::size_t offset) {
    const LRESULT place = SendMessageW(memo, EM_POSFROMCHAR, offset, 0);
    if (place == -1) return {};
    return {true, static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

std::string Described(const TPoint& point) {
    return point.InView ? std::to_string(point.X) + "," + std::to_string(point.Y) : "out of view";
}

std::size_t OffsetAt(HWND memo, int x, int y) {
    return LOWORD(SendMessageW(memo, EM_CHARFROMPOS, 0, MAKELPARAM(x, y)));
}

long Sent(HWND memo, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return static_cast<long>(SendMessageW(memo, message, wparam, lparam));
}

// An edit control's line or offset argument that asks about the caret or the selection.
const auto kAboutTheSelection = static_cast<WPARAM>(-1);

// The line numbering the edit control's messages give, around the first line in view and the
// caret: how many lines, which is first in view (asked directly, and found from the character at
// the text area's top left corner), which line the caret is on and where that line starts.
void PrintLineNumbering(HWND memo, std::size_t top, DWORD selection_end) {
    printf("lines: %ld\n", Sent(memo, EM_GETLINECOUNT));
    printf("first visible line: %ld\n", Sent(memo, EM_GETFIRSTVISIBLELINE));
    printf("top line: %ld\n", Sent(memo, EM_LINEFROMCHAR, top));
    printf("caret line: %ld\n", Sent(memo, EM_LINEFROMCHAR, kAboutTheSelection));
    printf("caret line start: %ld\n", Sent(memo, EM_LINEINDEX, kAboutTheSelection));
    printf("end line: %ld\n", Sent(memo, EM_LINEFROMCHAR, selection_end));
}

// The caret as every program finds it (a screen reader's caret object reports the same): the one the
// memo's thread shows, in the memo's client area; and whether a context menu is open.
void PrintThreadCaret(HWND memo) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!Succeeded(GetGUIThreadInfo(GetWindowThreadProcessId(memo, nullptr), &info) != FALSE, "caret",
                   "GetGUIThreadInfo"))
        return;
    // The memo's thread in menu mode: Wine, unlike Windows, leaves the popup menu's flag unset and
    // names the menu's own window as its owner.
    printf("menu: %s\n", (info.flags & GUI_INMENUMODE) != 0 ? "open" : "closed");
    if (info.hwndCaret != memo) {
        printf("caret: none\n");
        return;
    }
    printf("caret: %ld,%ld height %ld\n", info.rcCaret.left, info.rcCaret.top, info.rcCaret.bottom - info.rcCaret.top);
}

int PrintState(HWND memo) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    printf("selection: %lu %lu\n", start, end);
    printf("start at: %s\n", Described(PointOf(memo, start)).c_str());
    printf("end at: %s\n", Described(PointOf(memo, end)).c_str());
    PrintThreadCaret(memo);
    POINT origin{0, 0};
    if (!Succeeded(ClientToScreen(memo, &origin) != FALSE, "memo", "ClientToScreen")) return 3;
    RECT client{};
    if (!Succeeded(GetClientRect(memo, &client) != FALSE, "memo", "GetClientRect")) return 3;
    printf("client area: %ld,%ld %ldx%ld\n", origin.x, origin.y, client.right, client.bottom);
    // The first character in view is the one at the text area's top left corner.
    const std::size_t top = OffsetAt(memo, 0, 0);
    printf("top: %zu\n", top);
    printf("text length: %ld\n", Sent(memo, WM_GETTEXTLENGTH));
    PrintLineNumbering(memo, top, end);
    return 0;
}

int PrintPoint(HWND memo, std::size_t offset) {
    const TPoint point = PointOf(memo, offset);
    POINT at{point.X, point.Y};
    if (point.InView && !Succeeded(ClientToScreen(memo, &at) != FALSE, "memo", "ClientToScreen")) return 3;
    printf("point: %s\n", Described({point.InView, at.x, at.y}).c_str());
    return 0;
}

// One display line as the edit control's messages give it: its start, its length and its text,
// copied into this program's buffer by EM_GETLINE, which Windows carries between processes; where
// its start, its last character and the next line's start are drawn; and the number of the line
// its start is on.
int PrintLine(HWND memo, long number) {
    const long index = Sent(memo, EM_LINEINDEX, static_cast<WPARAM>(number));
    if (!Succeeded(index >= 0, "memo", "EM_LINEINDEX")) return 3;
    const long length = Sent(memo, EM_LINELENGTH, static_cast<WPARAM>(index));
    printf("index: %ld\n", index);
    printf("length: %ld\n", length);
    printf("line of index: %ld\n", Sent(memo, EM_LINEFROMCHAR, static_cast<WPARAM>(index)));
    // The buffer's first WORD gives its size in characters; the control writes no closing NUL.
    std::array<wchar_t, 4096> buffer{};
    const auto room = static_cast<WORD>(buffer.size());
    std::memcpy(buffer.data(), &room, sizeof room);
    const long copied = Sent(memo, EM_GETLINE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(buffer.data()));
    printf("text: %s\n", check::Escaped(check::Utf8(buffer.data(), static_cast<int>(copied))).c_str());
    printf("start at: %s\n", Described(PointOf(memo, static_cast<std::size_t>(index))).c_str());
    if (length > 0)
        printf("last at: %s\n", Described(PointOf(memo, static_cast<std::size_t>(index + length - 1))).c_str());
    const long next = Sent(memo, EM_LINEINDEX, static_cast<WPARAM>(number) + 1);
    printf("next index: %ld\n", next);
    if (next >= 0) printf("next at: %s\n", Described(PointOf(memo, static_cast<std::size_t>(next))).c_str());
    return 0;
}

int PrintValue(HWND memo) {
    IAccessible* accessible = check::AccessibleOf(memo, OBJID_CLIENT);
    if (accessible == nullptr) return 3;
    BSTR value = nullptr;
    if (Succeeded(accessible->get_accValue(check::Self(), &value), "memo", "get_accValue"))
        printf("%s\n", check::Escaped(check::Text(value)).c_str());
    accessible->Release();
    return 0;
}

int PrintMeasures(HWND memo) {
    HWND form = GetParent(memo);
    RECT outer{};
    if (!Succeeded(GetWindowRect(form, &outer) != FALSE, "form", "GetWindowRect")) return 3;
    printf("form outer size: %ldx%ld\n", outer.right - outer.left, outer.bottom - outer.top);
    RECT bounds{};
    if (!Succeeded(GetWindowRect(memo, &bounds) != FALSE, "memo", "GetWindowRect")) return 3;
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&bounds), 2);
    printf("memo bounds: %ld,%ld %ldx%ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
           bounds.bottom - bounds.top);
    // A line's height: from the text's first character down to the first one drawn lower.
    const TPoint first = PointOf(memo, 0);
    const auto length = static_cast<std::size_t>(SendMessageW(memo, WM_GETTEXTLENGTH, 0, 0));
    int line_height = 0;
    for (std::size_t offset = 1; offset < length && first.InView && line_height == 0; ++offset) {
        const TPoint point = PointOf(memo, offset);
        if (point.InView && point.Y > first.Y) line_height = point.Y - first.Y;
    }
    printf("line height: %d\n", line_height);
    const TPoint tenth = PointOf(memo, 10);
    printf("first ten characters wide: %d\n", first.InView && tenth.InView ? tenth.X - first.X : 0);
    return 0;
}

// Another program may hold the clipboard for a moment: it is asked again for up to a second.
bool OpenClipboardSoon() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr) != FALSE) return true;
        Sleep(20);
    }
    return Succeeded(false, "clipboard", "OpenClipboard");
}

int PrintClipboard() {
    if (!OpenClipboardSoon()) return 3;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (Succeeded(text != nullptr, "clipboard", "GetClipboardData(CF_UNICODETEXT)")) {
        printf("%s\n", check::Escaped(check::Utf8(text)).c_str());
        GlobalUnlock(data);
    }
    CloseClipboard();
    return 0;
}

int ClearClipboard() {
    if (!OpenClipboardSoon()) return 3;
    Succeeded(EmptyClipboard() != FALSE, "clipboard", "EmptyClipboard");
    CloseClipboard();
    return 0;
}

int Run(const std::string& what, const std::string& title, const std::string& argument) {
    if (what == "clipboard") return PrintClipboard();
    if (what == "clear-clipboard") return ClearClipboard();
    HWND memo = check::FindMemoIn(title);
    if (memo == nullptr) return 1;
    if (what == "state") return PrintState(memo);
    if (what == "value") return PrintValue(memo);
    if (what == "measure") return PrintMeasures(memo);
    if (what == "point" && !argument.empty()) return PrintPoint(memo, std::stoul(argument));
    if (what == "line" && !argument.empty()) return PrintLine(memo, std::stol(argument));
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    // Unbuffered, so that a run that dies midway still shows how far it got.
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (!Succeeded(CoInitialize(nullptr), "COM", "CoInitialize")) return 3;
    int status = Run(argv[1], argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : "");
    if (status == 0 && check::gFailed) status = 3;
    fflush(stdout);
    CoUninitialize();
    return status;
}
