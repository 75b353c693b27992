#include "platform/qt/WidgetPeer.h"

#include "polinom/platform/Controls.h"

namespace polinom {

QWidget* WidgetOf(const TWinControl& control) {
    const auto* peer = dynamic_cast<const TQtWidgetPeer*>(control.Peer());
    return peer != nullptr ? peer->Widget() : nullptr;
}

}  // namespace polinom
