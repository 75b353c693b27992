// The memo view's text on the clipboard: Ctrl+C, and the primary selection that a middle click
// pastes on X11.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>

#include "platform/qt/ClipboardText.h"
#include "platform/qt/MemoView.h"

namespace polinom {
namespace {

QString PlainText() { return QStringLiteral("text/plain"); }

// The primary selection, converted only when another program asks for it: a selection may hold
// a whole 50 MB text, and it changes with every key that extends it.
class TSelectionMimeData : public QMimeData {
public:
    TSelectionMimeData(const TMemoView& view, std::size_t from, std::size_t to) : FView(&view), FFrom(from), FTo(to) {}

    bool IsFrom(const TMemoView& view) const { return FView == &view; }
    QStringList formats() const override { return {PlainText()}; }
    bool hasFormat(const QString& mime_type) const override { return mime_type == PlainText(); }

protected:
    QVariant retrieveData(const QString& mime_type, QMetaType /*type*/) const override {
        if (mime_type != PlainText() || FView == nullptr) return {};
        return FView->ClipboardTextOf(FFrom, FTo);
    }

private:
    QPointer<const TMemoView> FView;
    std::size_t FFrom;
    std::size_t FTo;
};

}  // namespace

QString TMemoView::ClipboardTextOf(std::size_t from, std::size_t to) const {
    const std::string_view text = Text();
    from = std::min(from, text.size());
    return ClipboardText(text.substr(from, std::min(to, text.size()) - from));
}

void TMemoView::CopySelection() const {
    if (!FModel.HasSelection()) return;
    QApplication::clipboard()->setText(ClipboardTextOf(SelectionStart(), SelectionEnd()));
}

// As Qt's text widgets do: after a drag, a double click or a key that selects.
void TMemoView::OfferPrimarySelection() const {
    QClipboard* clipboard = QApplication::clipboard();
    if (!FModel.HasSelection() || !clipboard->supportsSelection()) return;
    clipboard->setMimeData(new TSelectionMimeData(*this, SelectionStart(), SelectionEnd()), QClipboard::Selection);
}

// The text the selection was made in may go with the view: the selection takes a copy first.
void TMemoView::SettlePrimarySelection() const {
    if (QApplication::instance() == nullptr) return;
    QClipboard* clipboard = QApplication::clipboard();
    const auto* offered = dynamic_cast<const TSelectionMimeData*>(clipboard->mimeData(QClipboard::Selection));
    if (offered != nullptr && offered->IsFrom(*this)) clipboard->setText(offered->text(), QClipboard::Selection);
}

}  // namespace polinom
