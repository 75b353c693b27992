// The memo view's right-click menu, with the entries, names and shortcuts of the menu Qt's own
// read-only text boxes show.
#include <QContextMenuEvent>
#include <QMenu>

#include "platform/qt/MemoView.h"

namespace polinom {

std::unique_ptr<QMenu> TMemoView::CreateStandardContextMenu() {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    QAction* copy = menu->addAction(QMenu::tr("&Copy"), this, [this] { CopySelection(); });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(FModel.HasSelection());
    menu->addSeparator();
    QAction* select_all = menu->addAction(QMenu::tr("Select All"), this, [this] { SelectAll(); });
    select_all->setObjectName(QStringLiteral("select-all"));
    select_all->setShortcut(QKeySequence::SelectAll);
    select_all->setEnabled(!Text().empty());
    return menu;
}

void TMemoView::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu = CreateStandardContextMenu();
    menu->exec(event->globalPos());
}

// Shift+F10, the desktop's other key for the context menu beside the Menu key: the menu opens
// where the Menu key opens it, under the caret, or at the text's top left when the caret is out
// of view.
void TMemoView::OpenContextMenuFromKeyboard() {
    const QPoint at = FCaretRect.isValid() ? FCaretRect.bottomLeft() : TextArea().topLeft();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&event);
}

}  // namespace polinom
