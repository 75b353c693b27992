// The class library's side of a widget that hosts a control: a windowed control whose window is
// that widget, so that the control's own window (its peer) is made inside it.
#pragma once

#include <QWidget>

#include "polinom/platform/Controls.h"

namespace polinom {

class THostControl final : public TWinControl {
public:
    // widget must outlive the control.
    explicit THostControl(QWidget& widget) : TWinControl(nullptr), FWidget(widget) {}

    // Makes child's window inside the widget. No window system need be installed: the Qt one
    // starts its own application, and a host program has one already.
    void MakeWindowOf(TWinControl& child);

protected:
    std::unique_ptr<TWindowPeer> CreatePeer(TWindowSystem& window_system) override;
    // Its window is the host's widget, wherever that sits.
    bool IsTopLevel() const override { return true; }

private:
    QWidget& FWidget;
};

}  // namespace polinom
