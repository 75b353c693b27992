#include "platform/qt/MemoViewAccessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <array>
#include <limits>

#include "platform/qt/MemoView.h"
#include "platform/view/AccessibleText.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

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

    // A memo's view is named for its component.
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) return QAccessibleWidget::text(type);
        const auto purpose = View().AccessibleAsLabel() ? TTextViewPurpose::Message : TTextViewPurpose::Memo;
        return AccessibleTextOf(AccessibleNameOf(purpose, Text(), View().objectName().toStdString()));
    }

    // The text interface.
    int characterCount() const override { return ToInt(Size()); }

    QString text(int start, int end) const override {
        const std::size_t from = Clamped(start);
        return Decoded(from, std::max(from, Clamped(end)));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Reported(Model().UnitAt(Clamped(offset), UnitOf(boundary)), start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const TTextUnit unit = UnitOf(boundary);
        const TTextRange at = Model().UnitAt(Clamped(offset), unit);
        if (at.From == 0) return Reported({0, 0}, start, end);
        return Reported(Model().UnitAt(Model().PreviousUnitOffset(at, unit), unit), start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const TTextUnit unit = UnitOf(boundary);
        const std::size_t next = Model().NextUnitOffset(Model().UnitAt(Clamped(offset), unit), unit);
        if (next >= Size()) return Reported({Size(), Size()}, start, end);
        return Reported(Model().UnitAt(next, unit), start, end);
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
        for (const TDisplayLine& line : view.Model().VisibleLines()) {
            if (at >= line.Start && (at < line.Next || line.Last)) {
                TWrapLayout& wrap = view.Layout();
                const float x = static_cast<float>(area.left()) + view.Model().XOf(line, at);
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
        return view.TextArea().contains(local) ? ToInt(view.PlaceAt(local).Offset) : -1;
    }

    void scrollToSubstring(int start, int /*end*/) override { View().ScrollToOffset(Clamped(start)); }

    // One font and colour throughout.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TMemoView& View() const { return *static_cast<TMemoView*>(widget()); }
    TTextViewModel& Model() const { return View().Model(); }
    const std::string& Text() const { return View().Text(); }
    std::size_t Size() const { return Text().size(); }
    std::size_t Clamped(int offset) const { return std::min(static_cast<std::size_t>(std::max(offset, 0)), Size()); }

    QString Decoded(std::size_t from, std::size_t to) const {
        return AccessibleTextOf(std::string_view(Text()).substr(from, to - from));
    }

    QString Reported(TTextRange range, int* start, int* end) const {
        *start = ToInt(range.From);
        *end = ToInt(range.To);
        return Decoded(range.From, range.To);
    }

    // Sentences and paragraphs are read as lines: a result's one paragraph holds megabytes.
    static TTextUnit UnitOf(QAccessible::TextBoundaryType boundary) {
        switch (boundary) {
            case QAccessible::NoBoundary:
                return TTextUnit::Whole;
            case QAccessible::CharBoundary:
                return TTextUnit::Character;
            case QAccessible::WordBoundary:
                return TTextUnit::Word;
            default:
                return TTextUnit::Line;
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
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = decoded.data();
    for (const char byte : text) *out++ = QChar(Utf16OfCp1251(byte));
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
// blanks. A change of more than kAccessibleTextLimit characters is announced as changed data
// only: sending it whole would decode and copy megabytes that no listener reads aloud.
void TMemoViewAnnouncer::Announce(TMemoView& view) {
    const std::size_t size = view.Text().size();
    const bool listened = Listened();
    if (FTextChanged && listened) {
        const std::size_t from = std::min({FChangedFrom, FSize, size});
        const std::size_t removed = FSize - from;
        const std::size_t inserted = size - from;
        if (removed > kAccessibleTextLimit || inserted > kAccessibleTextLimit) {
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
