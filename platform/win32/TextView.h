// A read-only multi-line text box over 8-bit text held elsewhere (a memo's, a message's), drawn
// with GDI. Its model (TTextViewModel) is the one every backend shares: this window draws the
// lines in view, keeps the system caret where the model's caret is, and turns Windows' input
// into the model's calls. It answers the messages an edit control answers about its text and
// selection, and reads to screen readers as a read-only text (or, for a message that fits its box,
// a label) through Microsoft Active Accessibility.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/view/DragAutoScroll.h"
#include "platform/view/TextViewModel.h"
#include "platform/view/WheelScroll.h"

namespace polinom {

class TWin32TextView final : private TTextViewHost, private TAutoScrollTimer {
public:
    enum class TRole {
        // A memo: a read-only text, white, in a sunken frame.
        Memo,
        // A message that fits its box: a label on the box's face.
        Label,
        // A message too long for its box: a read-only text the user scrolls through.
        ScrolledMessage,
    };

    // The window class, registered once: named as the class library's memo windows are, so that
    // screen readers that know them treat it as an edit control.
    static constexpr const wchar_t* kClassName = L"TMemo";
    static void RegisterWindowClass();

    // Makes the window, a child of parent at rect (in parent's client area); text must outlive it.
    TWin32TextView(HWND parent, const RECT& rect, TRole role, const std::string* text);
    ~TWin32TextView() override;
    TWin32TextView(const TWin32TextView&) = delete;
    TWin32TextView& operator=(const TWin32TextView&) = delete;

    HWND Window() const { return FWindow; }
    TRole Role() const { return FRole; }
    // A memo reads to a screen reader named by its component; a message by its text.
    const std::string& AccessibleName() const { return FAccessibleName; }
    void SetAccessibleName(std::string name) { FAccessibleName = std::move(name); }
    TTextViewModel& Model() { return FModel; }
    const std::string& Text() const { return FModel.Text(); }

    // The text from offset unchanged_prefix on is new.
    void TextChanged(std::size_t unchanged_prefix);
    // What the text's layout needs of a font: the advance of each byte's character, and the
    // height of a line.
    struct TFontMeasures {
        TWrapLayout::TAdvances Advances{};
        int LineHeight = 1;
    };
    static TFontMeasures Measure(HFONT font);

    // The font the text is drawn in (not owned) and the colour of the text. The font is made for
    // the window's dots per inch, or for dpi: the padding and the caret are scaled alike.
    void SetFont(HFONT font, COLORREF text_color);
    void SetFont(HFONT font, COLORREF text_color, UINT dpi);
    int LineHeight() const { return FMeasures.LineHeight; }
    const TWrapLayout::TAdvances& Advances() const { return FMeasures.Advances; }
    // The text area inside the window's client area.
    RECT TextArea() const;
    // The window size whose text area is text_width wide and holds lines lines.
    SIZE SizeForText(int text_width, int lines) const;
    void SetScrollListener(std::function<void()> listener) { FScrollListener = std::move(listener); }

    void CopySelection() const;
    void SelectAll() { FModel.SelectAll(); }
    // Whether a drag held past an edge is scrolling the text.
    bool AutoScrolling() const { return FAutoScroll.Running(); }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    // The edit control's messages about the text and the selection; false for any other.
    bool HandleEditMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
    // The edit control's messages about lines; false for any other.
    bool HandleLineMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

    // TTextViewHost.
    void RefreshMetrics() override;
    void ViewChanged() override;
    void CaretMoved() override { PlaceCaret(); }

    void Paint();
    void Draw(HDC dc, const RECT& dirty);
    bool HandleKey(WPARAM key);
    TCaretPlace PlaceAt(POINT point);
    // The caret's rectangle in the client area; empty when its line is out of view.
    RECT CaretRect();
    void PlaceCaret();
    void CreateSystemCaret();
    // The system's caret width, scaled to the view's dots per inch.
    int CaretWidth() const;
    // Tells assistive tools when the caret or the selection moved, as an edit control does.
    void NotifySelectionChange();
    void FollowDrag(POINT point);
    void AutoScrollStep();
    // TAutoScrollTimer.
    void StartAutoScrollTimer(int interval_ms) override;
    void StopAutoScrollTimer() override;
    void ShowContextMenu(LPARAM where);
    LRESULT AccessibleObject(WPARAM wparam, LPARAM lparam);

    HWND FWindow = nullptr;
    TRole FRole;
    TTextViewModel FModel{*this};
    HFONT FFont = nullptr;
    COLORREF FTextColor = 0;
    TFontMeasures FMeasures;
    bool FMetricsKnown = false;
    bool FHasCaret = false;
    UINT FDpi = 96;
    // Selection start, end and caret as assistive tools were last told of them.
    std::array<std::size_t, 3> FNotifiedSelection{};
    TWheelScroll FWheel;
    TDragAutoScroll FAutoScroll{*this};
    POINT FDragPoint{};
    std::function<void()> FScrollListener;
    std::string FAccessibleName;
    // What an accessible object holds of its view: a reader may keep the object after the view is
    // gone, and the window's handle may by then name another window.
    std::shared_ptr<TWin32TextView*> FSelf = std::make_shared<TWin32TextView*>(this);
};

}  // namespace polinom
