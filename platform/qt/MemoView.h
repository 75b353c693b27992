// A read-only multi-line text box over 8-bit text held elsewhere (a memo's, a message's), drawn
// by Qt. What it shows, where its caret and selection are and how input moves them is its model's
// (TTextViewModel), shared with the other window backends; this widget draws the lines in view
// and turns Qt's events into the model's calls. No scroll bars of its own.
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
#include "platform/view/DragAutoScroll.h"
#include "platform/view/TextViewModel.h"
#include "platform/view/WheelScroll.h"

class QMenu;

namespace polinom {

class TMemoView : public QWidget, private TTextViewHost, private TAutoScrollTimer {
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

    std::size_t TopOffset() const { return FModel.TopOffset(); }
    // Positive: towards the end. The view stops when the text's last line is in full view.
    void ScrollLines(int count) { FModel.ScrollLines(count); }
    // Brings the display line that holds offset to the top, as far as the text reaches.
    void ScrollToOffset(std::size_t offset) { FModel.ScrollToOffset(offset); }
    void SetScrollListener(std::function<void()> listener) { FScrollListener = std::move(listener); }

    std::size_t SelectionStart() const { return FModel.SelectionStart(); }
    std::size_t SelectionEnd() const { return FModel.SelectionEnd(); }
    std::size_t Caret() const { return FModel.Caret(); }
    // Selects from anchor to caret and scrolls the caret into view.
    void Select(std::size_t anchor, std::size_t caret) { FModel.Select(anchor, caret); }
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
    int FullyVisibleLineCount() const { return std::max(1, TextArea().height() / LineHeight()); }
    QRect TextArea() const;
    // The widget size whose text area is text_width wide and holds lines lines.
    QSize SizeForText(int text_width, int lines) const;
    const TCodePageFont& DrawingFont() const { return *FFont; }
    TWrapLayout& Layout() { return FModel.Layout(); }
    TTextViewModel& Model() { return FModel; }
    int PaintCount() const { return FPaintCount; }
    const std::string& Text() const { return FModel.Text(); }
    // Where a point of the widget falls in the text.
    TCaretPlace PlaceAt(QPoint point);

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
    // TTextViewHost: a hidden widget gets no resize or font events until it shows, so the font
    // and the size are checked each time the model asks rather than trusted to events.
    void RefreshMetrics() override;
    void ViewChanged() override;
    void CaretMoved() override { RestartCaretBlink(); }

    void UpdateMetrics();
    bool HandleMovementKey(QKeyEvent* event);

    void OfferPrimarySelection() const;
    void SettlePrimarySelection() const;

    // The caret shown at once, then blinking at the platform's rate while the view has focus.
    void RestartCaretBlink();
    void StopCaretBlink();
    // A drag held past the top or bottom edge keeps scrolling on a timer (TDragAutoScroll).
    void FollowDrag(QPoint point);
    void AutoScrollStep();
    int PastTextArea(QPoint point) const;
    // TAutoScrollTimer.
    void StartAutoScrollTimer(int interval_ms) override { FAutoScrollTimer.start(interval_ms, this); }
    void StopAutoScrollTimer() override { FAutoScrollTimer.stop(); }

    TTextViewModel FModel{*this};
    std::unique_ptr<TCodePageFont> FFont;
    QFont FFontSource;
    TWheelScroll FWheel;
    bool FFramed = false;
    int FPaintCount = 0;
    std::function<void()> FScrollListener;
    QBasicTimer FCaretBlink;
    bool FCaretShown = true;
    QRect FCaretRect;  // where the last paint put the caret; empty when it was out of view
    QBasicTimer FAutoScrollTimer;
    TDragAutoScroll FAutoScroll{*this};
    QPoint FDragPoint;
    bool FAccessibleAsLabel = false;
    TMemoViewAnnouncer FAnnouncer;
};

}  // namespace polinom
