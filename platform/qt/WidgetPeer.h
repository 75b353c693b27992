// A control's real window on Qt: the widget its children's widgets sit in.
#pragma once

#include <QWidget>

#include "platform/WindowSystem.h"

namespace polinom {

class TQtWidgetPeer : public TWindowPeer {
public:
    virtual QWidget* Widget() const = 0;
};

// The Qt widget of control's window, or null when it has none (or not a Qt one).
QWidget* WidgetOf(const class TWinControl& control);

}  // namespace polinom
