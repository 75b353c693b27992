#include "widgets/HostControl.h"

#include <QApplication>

#include "platform/ParentPeer.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/WidgetPeer.h"
#include "polinom/platform/Memo.h"

namespace polinom {
namespace {

class THostPeer final : public TQtWidgetPeer {
public:
    explicit THostPeer(QWidget& widget) : FWidget(widget) {}
    QWidget* Widget() const override { return &FWidget; }

private:
    QWidget& FWidget;
};

// Installed only while a hosted control's window is made: it makes memo views in their parent's
// widget, as the Qt window system does, and leaves the host program's application and event
// loop alone.
class THostWindowSystem final : public TWindowSystem {
public:
    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& /*form*/) override {
        throw Exception("a hosted control cannot make a form's window");
    }
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override {
        return std::make_unique<TQtMemoPeer>(memo, *ParentPeerOf<TQtWidgetPeer>(memo).Widget());
    }
    void RunMessageLoop() override { QApplication::exec(); }
    void Terminate() override { QApplication::exit(0); }
};

}  // namespace

void THostControl::MakeWindowOf(TWinControl& child) {
    THostWindowSystem window_system;
    TWindowSystem* previous = SetWindowSystem(&window_system);
    try {
        child.SetParent(this);
        child.HandleNeeded();
    } catch (...) {
        SetWindowSystem(previous);
        throw;
    }
    SetWindowSystem(previous);
}

std::unique_ptr<TWindowPeer> THostControl::CreatePeer(TWindowSystem& /*window_system*/) {
    return std::make_unique<THostPeer>(FWidget);
}

}  // namespace polinom
