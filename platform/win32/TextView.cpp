#include "platform/win32/TextView.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "platform/win32/Win32Support.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

// Between the frame and the text, at 96 dots per inch.
constexpr int kPaddingX = 2;
constexpr int kPaddingY = 1;
constexpr UINT_PTR kAutoScrollTimer = 1;

bool KeyDown(int key) { return GetKeyState(key) < 0; }

// The characters drawn for bytes: control characters show as blanks.
wchar_t Drawn(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 ? L' ' : static_cast<wchar_t>(Utf16OfCp1251(byte));
}

}  // namespace

void TWin32TextView::RegisterWindowClass() {
    static const bool registered = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.style = CS_DBLCLKS;
        window_class.lpfnWndProc = WindowProcedure;
        window_class.hInstance = ProgramInstance();
        window_class.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
        window_class.lpszClassName = kClassName;
        return RegisterClassExW(&window_class) != 0;
    }();
    static_cast<void>(registered);
}

TWin32TextView::TWin32TextView(HWND parent, const RECT& rect, TRole role, const std::string* text) : FRole(role) {
    RegisterWindowClass();
    // The edit control's style bits: the system's accessible object of an edit control reads them.
    DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY;
    if (role != TRole::Label) style |= WS_TABSTOP;
    const DWORD extended = role == TRole::Label ? 0 : WS_EX_CLIENTEDGE;
    FModel.SetText(text);
    FWindow = CreateWindowExW(extended, kClassName, L"", style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent, nullptr, ProgramInstance(), this);
    FDpi = DpiOf(FWindow);
}

TWin32TextView::~TWin32TextView() {
    *FSelf = nullptr;
    if (FWindow != nullptr) {
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
        DestroyWindow(FWindow);
    }
}

LRESULT CALLBACK TWin32TextView::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* view = static_cast<TWin32TextView*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        view->FWindow = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<TWin32TextView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    return view->Handle(message, wparam, lparam);
}

void TWin32TextView::TextChanged(std::size_t unchanged_prefix) {
    FModel.TextChanged(unchanged_prefix);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, FWindow, OBJID_CLIENT, CHILDID_SELF);
}

void TWin32TextView::SetFont(HFONT font, COLORREF text_color) { SetFont(font, text_color, DpiOf(FWindow)); }

void TWin32TextView::SetFont(HFONT font, COLORREF text_color, UINT dpi) {
    FFont = font;
    FTextColor = text_color;
    FDpi = dpi;
    FMeasures = Measure(font);
    FMetricsKnown = false;
    if (FHasCaret) {
        DestroyCaret();
        CreateSystemCaret();
    }
    InvalidateRect(FWindow, nullptr, TRUE);
}

TWin32TextView::TFontMeasures TWin32TextView::Measure(HFONT font) {
    TFontMeasures measures;
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    measures.LineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    for (std::size_t byte = 0; byte < measures.Advances.size(); ++byte) {
        const wchar_t character = Drawn(static_cast<char>(byte));
        SIZE size{};
        GetTextExtentPoint32W(dc, &character, 1, &size);
        measures.Advances[byte] = static_cast<float>(std::max(1L, size.cx));
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return measures;
}

RECT TWin32TextView::TextArea() const {
    RECT area{};
    GetClientRect(FWindow, &area);
    if (FRole != TRole::Label) InflateRect(&area, -Scaled(kPaddingX, FDpi), -Scaled(kPaddingY, FDpi));
    return area;
}

SIZE TWin32TextView::SizeForText(int text_width, int lines) const {
    const int frame = FRole == TRole::Label ? 0 : 2 * GetSystemMetricsForDpi(SM_CXEDGE, FDpi);
    const int padding_x = FRole == TRole::Label ? 0 : 2 * Scaled(kPaddingX, FDpi);
    const int padding_y = FRole == TRole::Label ? 0 : 2 * Scaled(kPaddingY, FDpi);
    return {text_width + padding_x + frame, lines * FMeasures.LineHeight + padding_y + frame};
}

void TWin32TextView::RefreshMetrics() {
    const RECT area = TextArea();
    const auto width = static_cast<float>(std::max(0L, area.right - area.left));
    if (!FMetricsKnown || width != FModel.Width()) {
        FModel.SetMetrics(FMeasures.Advances, width);
        FMetricsKnown = true;
    }
    const int height = std::max(0L, area.bottom - area.top);
    FModel.SetTextAreaHeight(height, FMeasures.LineHeight);
}

void TWin32TextView::ViewChanged() {
    InvalidateRect(FWindow, nullptr, FALSE);
    PlaceCaret();
    NotifySelectionChange();
    if (FScrollListener) FScrollListener();
}

// A screen reader reads the characters the caret passes and what a selection takes in; a scroll
// alone changes neither. The caret's own move is told by the system caret.
void TWin32TextView::NotifySelectionChange() {
    const std::array<std::size_t, 3> now{FModel.SelectionStart(), FModel.SelectionEnd(), FModel.Caret()};
    if (now == FNotifiedSelection) return;
    FNotifiedSelection = now;
    NotifyWinEvent(EVENT_OBJECT_TEXTSELECTIONCHANGED, FWindow, OBJID_CLIENT, CHILDID_SELF);
}

RECT TWin32TextView::CaretRect() {
    const RECT area = TextArea();
    int y = area.top;
    for (const TDisplayLine& line : FModel.VisibleLines()) {
        if (FModel.CaretIsOn(line)) {
            const int x = area.left + static_cast<int>(FModel.XOf(line, FModel.Caret()));
            return {x, y, x + CaretWidth(), y + FMeasures.LineHeight};
        }
        y += FMeasures.LineHeight;
    }
    return {};
}

// The system caret: it blinks at the user's rate, and magnifiers and screen readers follow it.
void TWin32TextView::CreateSystemCaret() {
    CreateCaret(FWindow, nullptr, CaretWidth(), FMeasures.LineHeight);
    FHasCaret = true;
    PlaceCaret();
    ShowCaret(FWindow);
}

// A user who widened the caret for legibility keeps it as wide on a denser screen.
int TWin32TextView::CaretWidth() const {
    DWORD width = 1;
    if (SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0) == 0) width = 1;
    return std::max(1, Scaled(static_cast<int>(width), FDpi));
}

void TWin32TextView::PlaceCaret() {
    if (!FHasCaret) return;
    const RECT caret = CaretRect();
    // Out of view, the caret is moved out of the client area, where it is not drawn.
    if (IsRectEmpty(&caret)) {
        SetCaretPos(-10, -10 - FMeasures.LineHeight);
    } else {
        SetCaretPos(caret.left, caret.top);
    }
}

TCaretPlace TWin32TextView::PlaceAt(POINT point) {
    const RECT area = TextArea();
    return FModel.PlaceAt(FModel.RowAt(point.y - area.top), static_cast<float>(point.x - area.left));
}

// Drawn into a bitmap and copied to the screen in one go: the screen never shows the cleared
// background without its text, which flickers while a drag scrolls. Where no bitmap can be had,
// the view draws on the screen directly.
void TWin32TextView::Paint() {
    PAINTSTRUCT paint{};
    const HDC screen = BeginPaint(FWindow, &paint);
    RECT client{};
    GetClientRect(FWindow, &client);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = memory != nullptr ? CreateCompatibleBitmap(screen, client.right, client.bottom) : nullptr;
    if (bitmap == nullptr) {
        Draw(screen, paint.rcPaint);
    } else {
        const HGDIOBJ previous_bitmap = SelectObject(memory, bitmap);
        Draw(memory, paint.rcPaint);
        const RECT& dirty = paint.rcPaint;
        BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, memory, dirty.left,
               dirty.top, SRCCOPY);
        SelectObject(memory, previous_bitmap);
        DeleteObject(bitmap);
    }
    if (memory != nullptr) DeleteDC(memory);
    EndPaint(FWindow, &paint);
}

void TWin32TextView::Draw(HDC dc, const RECT& dirty) {
    RECT client{};
    GetClientRect(FWindow, &client);
    const int background = FRole == TRole::Label ? COLOR_BTNFACE : COLOR_WINDOW;
    FillRect(dc, &client, GetSysColorBrush(background));
    const RECT area = TextArea();
    const HGDIOBJ previous_font = SelectObject(dc, FFont != nullptr ? FFont : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    TWrapLayout& wrap = FModel.Layout();
    const std::string_view text = Text();
    const bool focused = GetFocus() == FWindow;
    std::wstring characters;
    std::vector<INT> advances;
    int y = area.top;
    for (const TDisplayLine& line : FModel.VisibleLines()) {
        if (y >= dirty.bottom) break;
        for (const TDrawnRun& run : FModel.DrawnRunsOf(line, focused)) {
            const int x = area.left + static_cast<int>(run.X);
            RECT drawn{x, y, x + static_cast<int>(run.Width), y + FMeasures.LineHeight};
            IntersectRect(&drawn, &drawn, &area);
            if (run.Selected) FillRect(dc, &drawn, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, run.Selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : FTextColor);
            characters.clear();
            advances.clear();
            for (std::size_t at = run.From; at < run.To; ++at) {
                characters += Drawn(text[at]);
                // Each character where the wrap placed it, so that drawing and layout agree.
                advances.push_back(static_cast<INT>(wrap.Advance(static_cast<unsigned char>(text[at]))));
            }
            ExtTextOutW(dc, x, y, ETO_CLIPPED, &area, characters.data(), static_cast<UINT>(characters.size()),
                        advances.data());
        }
        y += FMeasures.LineHeight;
    }
    SelectObject(dc, previous_font);
}

bool TWin32TextView::HandleKey(WPARAM key) {
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    switch (key) {
        case VK_LEFT:
            FModel.Move(TCaretMove::PreviousCharacter, shift);
            return true;
        case VK_RIGHT:
            FModel.Move(TCaretMove::NextCharacter, shift);
            return true;
        case VK_UP:
            FModel.Move(TCaretMove::PreviousLine, shift);
            return true;
        case VK_DOWN:
            FModel.Move(TCaretMove::NextLine, shift);
            return true;
        case VK_PRIOR:
            FModel.Move(TCaretMove::PreviousPage, shift);
            return true;
        case VK_NEXT:
            FModel.Move(TCaretMove::NextPage, shift);
            return true;
        case VK_HOME:
            FModel.Move(control ? TCaretMove::TextStart : TCaretMove::LineStart, shift);
            return true;
        case VK_END:
            FModel.Move(control ? TCaretMove::TextEnd : TCaretMove::LineEnd, shift);
            return true;
        case 'A':
            if (!control) return false;
            SelectAll();
            return true;
        case 'C':
        case VK_INSERT:
            // With nothing selected, Ctrl+C is the window's: in a message box it copies the message.
            if (!control || !FModel.HasSelection()) return false;
            CopySelection();
            return true;
        default:
            return false;
    }
}

void TWin32TextView::FollowDrag(POINT point) {
    FDragPoint = point;
    const RECT area = TextArea();
    FAutoScroll.Follow(DistancePastEdge(point.y, area.top, area.bottom));
    FModel.MoveCaret(PlaceAt(point), true);
}

void TWin32TextView::AutoScrollStep() {
    if (const int lines = FAutoScroll.Step()) {
        FModel.ScrollLines(lines);
        FModel.MoveCaret(PlaceAt(FDragPoint), true);
    }
}

// The same timer, set again, takes the new interval.
void TWin32TextView::StartAutoScrollTimer(int interval_ms) {
    SetTimer(FWindow, kAutoScrollTimer, static_cast<UINT>(interval_ms), nullptr);
}

void TWin32TextView::StopAutoScrollTimer() { KillTimer(FWindow, kAutoScrollTimer); }

LRESULT TWin32TextView::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    const HWND window = FWindow;
    LRESULT result = 0;
    if (HandleEditMessage(message, wparam, lparam, result)) return result;
    if (HandleLineMessage(message, wparam, lparam, result)) return result;
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            RefreshMetrics();
            InvalidateRect(FWindow, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE:
            // Arrows move the caret; Tab, Enter and Escape stay the dialog's.
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
            CreateSystemCaret();
            InvalidateRect(FWindow, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            FHasCaret = false;
            DestroyCaret();
            FAutoScroll.Stop();
            InvalidateRect(FWindow, nullptr, FALSE);
            return 0;
        case WM_KEYDOWN:
            if (HandleKey(wparam)) return 0;
            break;
        case WM_LBUTTONDOWN:
            if (FRole != TRole::Label) SetFocus(FWindow);
            SetCapture(FWindow);
            FModel.MoveCaret(PlaceAt({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}), (wparam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == FWindow && (wparam & MK_LBUTTON) != 0) {
                FollowDrag({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            }
            return 0;
        case WM_LBUTTONUP:
            FAutoScroll.Stop();
            if (GetCapture() == FWindow) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the mouse (a menu, a dialog, the user switching programs): the
            // drag is over, and no button-up will come to end it.
            FAutoScroll.Stop();
            return 0;
        case WM_LBUTTONDBLCLK: {
            const RECT area = TextArea();
            const int y = GET_Y_LPARAM(lparam);
            FModel.SelectWordAt(FModel.RowAt(y - area.top), static_cast<float>(GET_X_LPARAM(lparam) - area.left));
            return 0;
        }
        case WM_TIMER:
            if (wparam == kAutoScrollTimer) {
                AutoScrollStep();
                return 0;
            }
            break;
        case WM_MOUSEWHEEL: {
            UINT lines_per_notch = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_per_notch, 0);
            const int lines =
                FWheel.LinesFor(GET_WHEEL_DELTA_WPARAM(wparam), lines_per_notch, FModel.FullyVisibleLineCount());
            if (lines != 0) FModel.ScrollLines(lines);
            return 0;
        }
        case WM_CONTEXTMENU:
            if (FRole == TRole::Label) break;
            ShowContextMenu(lparam);
            return 0;
        case WM_GETOBJECT:
            return AccessibleObject(wparam, lparam);
        case WM_NCDESTROY:
            FWindow = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace polinom
