#include "platform/qt/MemoViewAccessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <array>
#include <limits>

#include "platform/CodePage1251.h"
#include "platform/qt/MemoView.h"

namespace polinom {
namespace {

// A name is a short thing: a long message is named by its beginning, and read whole through the
// text interface.
constexpr std::size_t kNameLimit = 4096;

const std::array<QChar, 256>& Cp1251Characters() {
    static const std::array<QChar, 256> characters = [] {
        std::array<QChar, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const char single = static_cast<char>(byte);
            const QString decoded = QString::fromStdString(Utf8FromCp1251(std::string_view(&single, 1)));
            table[byte] = decoded.size() == 1 ? decoded.front() : QChar(QChar::ReplacementCharacter);
        }
        return table;
    }();
    return characters;
}

std::function<void(QAccessibleEvent&)>& Listener() {
    static std::function<void(QAccessibleEvent&)> listener;
    return listener;
}

bool Listened() { return Listener() ? true : QAccessible::isActive(); }

void Send(QAccessibleEvent& event) {
    if (Listener()) {
        Listener()(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

int ToInt(std::size_t offset) {
    return static_cast<int>(std::min<std::size_t>(offset, std::numeric_limits<int>::max()));
}

}  // namespace

class TMemoViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TMemoViewAccessible(TMemoView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Asked each time: the interface may be made before the view is told it shows a message.
    QAccessible::Role role() const override {
        return View().AccessibleAsLabel() ? QAccessible::StaticText : QAccessible::EditableText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // A memo is named by its component's name, a message by its text.
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) return QAccessibleWidget::text(type);
        if (View().AccessibleAsLabel()) return Decoded(0, std::min(Size(), kNameLimit));
        const QString name = View().accessibleName();
        return name.isEmpty() ? View().objectName() : name;
    }

    // The text interface.
    int characterCount() const override { return ToInt(Size()); }

    QString text(int start, int end) const override {
        const std::size_t from = Clamped(start);
        return Decoded(from, std::max(from, Clamped(end)));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Reported(Unit(Clamped(offset), boundary), start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const TRange at = Unit(Clamped(offset), boundary);
        if (at.From == 0) return Reported({0, 0}, start, end);
        return Reported(
            Unit(boundary == QAccessible::CharBoundary ? at.From - 1 : PreviousUnitOffset(at, boundary), boundary),
            start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const TRange at = Unit(Clamped(offset), boundary);
        const std::size_t next = NextUnitOffset(at, boundary);
        if (next >= Size()) return Reported({Size(), Size()}, start, end);
        return Reported(Unit(next, boundary), start, end);
    }

    int cursorPosition() const override { return ToInt(View().Caret()); }
    void setCursorPosition(int position) override { View().Select(Clamped(position), Clamped(position)); }

    int selectionCount() const override { return View().SelectionStart() != View().SelectionEnd() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const bool exists = index == 0 && selectionCount() == 1;
        *start = exists ? ToInt(View().SelectionStart()) : 0;
        *end = exists ? ToInt(View().SelectionEnd()) : 0;
    }
    // The view holds one selection: adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) View().Select(View().Caret(), View().Caret());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) View().Select(Clamped(start), Clamped(end));
    }

    // Only what is in view is on the screen: a character scrolled away has no rectangle.
    QRect characterRect(int offset) const override {
        TMemoView& view = View();
        const std::size_t at = Clamped(offset);
        const QRect area = view.TextArea();
        int y = area.top();
        for (const TDisplayLine& line : view.LinesFromTop(view.VisibleLineCount())) {
            if (at >= line.Start && (at < line.Next || line.Last)) {
                TWrapLayout& wrap = view.Layout();
                const float x = static_cast<float>(area.left()) + wrap.WidthOf(line.Start, std::min(at, line.End));
                const float width = at < line.End ? wrap.Advance(static_cast<unsigned char>(Text()[at])) : 1.0F;
                const QRect local(static_cast<int>(x), y, std::max(1, static_cast<int>(width)), view.LineHeight());
                return {view.mapToGlobal(local.topLeft()), local.size()};
            }
            y += view.LineHeight();
        }
        return {};
    }

    int offsetAtPoint(const QPoint& point) const override {
        TMemoView& view = View();
        const QPoint local = view.mapFromGlobal(point);
        return view.TextArea().contains(local) ? ToInt(view.HitTest(local).Offset) : -1;
    }

    void scrollToSubstring(int start, int /*end*/) override { View().ScrollToOffset(Clamped(start)); }

    // One font and colour throughout.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    struct TRange {
        std::size_t From = 0;
        std::size_t To = 0;
    };

    TMemoView& View() const { return *static_cast<TMemoView*>(widget()); }
    const std::string& Text() const { return View().Text(); }
    std::size_t Size() const { return Text().size(); }
    std::size_t Clamped(int offset) const { return std::min(static_cast<std::size_t>(std::max(offset, 0)), Size()); }

    QString Decoded(std::size_t from, std::size_t to) const {
        return AccessibleTextOf(std::string_view(Text()).substr(from, to - from));
    }

    QString Reported(TRange range, int* start, int* end) const {
        *start = ToInt(range.From);
        *end = ToInt(range.To);
        return Decoded(range.From, range.To);
    }

    TDisplayLine LineHolding(std::size_t offset) const {
        TWrapLayout& wrap = View().Layout();
        return wrap.LineAt(wrap.StartOfLineContaining(offset));
    }

    // Lines are display lines without their line break, as Qt's own plain text box reports them
    // (its accessible text moves to the start and the end of the laid-out line). Sentences and
    // paragraphs are read as lines too: a result's one paragraph holds megabytes, and every
    // question here stays within what a line holds. A word is what a double click selects; a
    // character between words is a unit of its own.
    TRange Unit(std::size_t offset, QAccessible::TextBoundaryType boundary) const {
        switch (boundary) {
            case QAccessible::NoBoundary:
                return {0, Size()};
            case QAccessible::CharBoundary:
                return {offset, std::min(offset + 1, Size())};
            case QAccessible::WordBoundary: {
                if (offset >= Size() || !IsWordByte(Text()[offset])) return {offset, std::min(offset + 1, Size())};
                const TDisplayLine line = LineHolding(offset);
                TRange word{offset, offset};
                while (word.From > line.Start && IsWordByte(Text()[word.From - 1])) --word.From;
                while (word.To < line.End && IsWordByte(Text()[word.To])) ++word.To;
                return word;
            }
            default: {
                const TDisplayLine line = LineHolding(offset);
                return {line.Start, line.End};
            }
        }
    }

    std::size_t PreviousUnitOffset(TRange at, QAccessible::TextBoundaryType boundary) const {
        if (boundary == QAccessible::WordBoundary) return at.From - 1;
        if (boundary == QAccessible::NoBoundary) return 0;
        return View().Layout().PreviousStart(at.From);
    }

    std::size_t NextUnitOffset(TRange at, QAccessible::TextBoundaryType boundary) const {
        switch (boundary) {
            case QAccessible::NoBoundary:
                return Size();
            case QAccessible::CharBoundary:
            case QAccessible::WordBoundary:
                return at.To;
            default: {
                const TDisplayLine line = LineHolding(at.From);
                return line.Last ? Size() : line.Next;
            }
        }
    }
};

namespace {

QAccessibleInterface* MemoViewAccessibleFactory(const QString& /*class_name*/, QObject* object) {
    auto* view = object != nullptr && object->isWidgetType() ? dynamic_cast<TMemoView*>(object) : nullptr;
    return view != nullptr ? new TMemoViewAccessible(view) : nullptr;
}

}  // namespace

void InstallMemoViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(MemoViewAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
}

QString AccessibleTextOf(std::string_view text) {
    const std::array<QChar, 256>& characters = Cp1251Characters();
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = decoded.data();
    for (const char byte : text) *out++ = characters[static_cast<unsigned char>(byte)];
    return decoded;
}

void TMemoViewAnnouncer::SetListener(std::function<void(QAccessibleEvent&)> listener) {
    Listener() = std::move(listener);
}

void TMemoViewAnnouncer::TextChanged(std::size_t unchanged_prefix) {
    FChangedFrom = FTextChanged ? std::min(FChangedFrom, unchanged_prefix) : unchanged_prefix;
    FTextChanged = true;
}

// The removed characters are gone by the time the view hears of the change (the owner changes
// its text in place), so a removal is announced by its place and length, its characters as
// blanks. A change of more than kAnnouncedTextLimit characters is announced as changed data
// only: sending it whole would decode and copy megabytes that no listener reads aloud.
void TMemoViewAnnouncer::Announce(TMemoView& view) {
    const std::size_t size = view.Text().size();
    const bool listened = Listened();
    if (FTextChanged && listened) {
        const std::size_t from = std::min({FChangedFrom, FSize, size});
        const std::size_t removed = FSize - from;
        const std::size_t inserted = size - from;
        if (removed > kAnnouncedTextLimit || inserted > kAnnouncedTextLimit) {
            QAccessibleEvent event(&view, QAccessible::VisibleDataChanged);
            Send(event);
        } else {
            if (removed > 0) {
                QAccessibleTextRemoveEvent event(&view, ToInt(from), QString(static_cast<qsizetype>(removed), ' '));
                Send(event);
            }
            if (inserted > 0) {
                QAccessibleTextInsertEvent event(&view, ToInt(from),
                                                 AccessibleTextOf(std::string_view(view.Text()).substr(from)));
                Send(event);
            }
        }
    }
    FSize = size;
    FTextChanged = false;
    if (listened && view.Caret() != FCaret) {
        QAccessibleTextCursorEvent event(&view, ToInt(view.Caret()));
        Send(event);
    }
    if (listened && (view.SelectionStart() != FSelectionStart || view.SelectionEnd() != FSelectionEnd)) {
        QAccessibleTextSelectionEvent event(&view, ToInt(view.SelectionStart()), ToInt(view.SelectionEnd()));
        event.setCursorPosition(ToInt(view.Caret()));
        Send(event);
    }
    FCaret = view.Caret();
    FSelectionStart = view.SelectionStart();
    FSelectionEnd = view.SelectionEnd();
}

}  // namespace polinom
