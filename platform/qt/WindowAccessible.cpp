#include "platform/qt/WindowAccessible.h"

#include <QAccessibleWidget>

#include "platform/qt/FormWindow.h"
#include "platform/qt/MessageBox.h"

namespace polinom {
namespace {

// A plain top-level widget reads as a filler, which a screen reader neither names on its own nor
// gives to its read-title command.
QAccessibleInterface* WindowAccessibleFactory(const QString& /*class_name*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (auto* box = dynamic_cast<TMessageBox*>(object)) return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto* form = dynamic_cast<TFormWindow*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace polinom
