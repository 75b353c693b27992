// A read-only multi-line text box over 8-bit text held elsewhere (a memo's, a message's). Its
// cost follows what it shows, not the text's size: it wraps and draws only the lines in view,
// and scrolls by finding neighbouring lines from the ones it knows. No scroll bars of its own.
#pragma once

#include <QBasicTimer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CodePageFont.h"
#include "platform/qt/MemoViewAccessible.h"
#include "platform/qt/WrapLayout.h"

class QMenu;

namespace polinom {

// What a double click selects is a run of these.
bool IsWordByte(char c);

class TMemoView : public QWidget {
public:
    explicit TMemoView(QWidget* parent = nullptr);
    ~TMemoView() override;

    // The text is read where it lives: it must outlive the view or be replaced first. The view
    // starts at its top with nothing selected.
    void SetText(const std::string* text);
    // The text from offset unchanged_prefix on is new; the view keeps its place when that is
    // still in the text.
    void TextChanged(std::size_t unchanged_prefix);
    // The sunken frame of a memo control around the text.
    void SetFramed(bool framed);

    std::size_t TopOffset() const { return FTop; }
    // Positive: towards the end. The view stops when the text's last line is in full view.
    void ScrollLines(int count);
    // Brings the display line that holds offset to the top, as far as the text reaches.
    void ScrollToOffset(std::size_t offset);
    void SetScrollListener(std::function<void()> listener) { FScrollListener = std::move(listener); }

    std::size_t SelectionStart() const { return std::min(FAnchor, FCaret); }
    std::size_t SelectionEnd() const { return std::max(FAnchor, FCaret); }
    std::size_t Caret() const { return FCaret; }
    // Selects from anchor to caret and scrolls the caret into view.
    void Select(std::size_t anchor, std::size_t caret);
    // Selects the whole text and offers it as the primary selection, as Ctrl+A does.
    void SelectAll();
    // The selection in UTF-8, line breaks kept as CR LF.
    std::string SelectedText() const;
    // The text from from to to as the clipboard gets it, with LF line ends.
    QString ClipboardTextOf(std::size_t from, std::size_t to) const;
    void CopySelection() const;

    // The display lines a paint would draw now, as drawn.
    QStringList VisibleLines();
    int LineHeight() const { return FFont->LineHeight(); }
    // Lines that fit whole in the text area.
    int FullyVisibleLineCount() const;
    QRect TextArea() const;
    // The widget size whose text area is text_width wide and holds lines lines.
    QSize SizeForText(int text_width, int lines) const;
    const TCodePageFont& DrawingFont() const { return *FFont; }
    TWrapLayout& Layout() { return Wrap(); }
    int PaintCount() const { return FPaintCount; }
    const std::string& Text() const { return *FText; }

    // A message's view reads to a screen reader as a label named by its text, a memo's as a
    // text area named by its component.
    void SetAccessibleAsLabel(bool label) { FAccessibleAsLabel = label; }
    bool AccessibleAsLabel() const { return FAccessibleAsLabel; }
    // The right-click menu of Qt's read-only text boxes: Copy and Select All.
    std::unique_ptr<QMenu> CreateStandardContextMenu();
    // Opens that menu as the keyboard does (Shift+F10, the Menu key).
    void OpenContextMenuFromKeyboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TMemoViewAccessible;

    // A caret position. The end of a display line the wrap cut is also the next line's start:
    // AtCut says the caret stands at the end of the first, as End and a drag to the right put it.
    struct TCaretPlace {
        std::size_t Offset = 0;
        bool AtCut = false;
    };

    // The wrap at the view's present width and font. A hidden widget gets no resize or font
    // events until it shows, so both are checked here rather than trusted to events.
    TWrapLayout& Wrap();
    std::vector<TDisplayLine> LinesFromTop(int count);
    int VisibleLineCount() const;
    void UpdateMetrics();
    void Scrolled();
    void MoveCaret(std::size_t caret, bool extend_selection) { MoveCaret(TCaretPlace{caret, false}, extend_selection); }
    void MoveCaret(TCaretPlace place, bool extend_selection);
    void MoveCaretByLines(int count, bool extend_selection);
    void EnsureCaretVisible();
    // The start of the display line the caret is on.
    std::size_t CaretLineStart();
    bool CaretIsOn(const TDisplayLine& line) const;
    TCaretPlace PlaceInLine(const TDisplayLine& line, float x) const;
    TCaretPlace HitTest(QPoint point);
    std::size_t PreviousPosition(std::size_t offset) const;
    std::size_t NextPosition(std::size_t offset) const;
    std::size_t ValidPosition(std::size_t offset) const;
    bool HandleMovementKey(QKeyEvent* event);

    void OfferPrimarySelection() const;
    void SettlePrimarySelection() const;

    // The caret shown at once, then blinking at the platform's rate while the view has focus.
    void RestartCaretBlink();
    void StopCaretBlink();
    // A drag held past the top or bottom edge keeps scrolling on a timer, as in Qt's text boxes.
    void FollowDrag(QPoint point);
    void AutoScrollStep();
    // How far point lies above (negative) or below (positive) the text area; 0 inside it.
    int PastTextArea(QPoint point) const;

    const std::string* FText;
    TWrapLayout FLayout;
    std::unique_ptr<TCodePageFont> FFont;
    QFont FFontSource;
    std::size_t FTop = 0;
    std::size_t FCaret = 0;
    std::size_t FAnchor = 0;
    bool FCaretAtCut = false;
    float FDesiredX = -1;  // kept across moves up and down, as text boxes do
    int FWheelRemainder = 0;
    bool FFramed = false;
    int FPaintCount = 0;
    std::function<void()> FScrollListener;
    QBasicTimer FCaretBlink;
    bool FCaretShown = true;
    QRect FCaretRect;  // where the last paint put the caret; empty when it was out of view
    QBasicTimer FAutoScroll;
    QPoint FDragPoint;
    bool FAccessibleAsLabel = false;
    TMemoViewAnnouncer FAnnouncer;
};

}  // namespace polinom
