// A form's window: a top-level widget whose client area has the form's size and place, and
// which shows its caption, colour and font.
#pragma once

#include <memory>

#include "platform/qt/FormWindow.h"
#include "platform/qt/WidgetPeer.h"

namespace polinom {

class TForm;

class TQtFormPeer final : public TQtWidgetPeer {
public:
    explicit TQtFormPeer(TForm& form);
    ~TQtFormPeer() override;

    QWidget* Widget() const override { return FWindow.get(); }
    void BoundsChanged() override;
    void VisibleChanged() override;
    void PropertiesChanged() override;

private:
    TForm& FForm;
    // A top-level widget has no Qt parent: the peer is its one owner.
    std::unique_ptr<TFormWindow> FWindow;
};

}  // namespace polinom
