#include "widgets/WidgetMessagePresenter.h"

#include <QApplication>
#include <QPointer>

#include "platform/qt/MessageBox.h"
#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

// The widget's own window once it is on the screen; before that (a form still being built) the
// window the user is working in, else the screen.
QWidget* BoxOwner(QWidget& widget) {
    QWidget* window = widget.window();
    if (window->isVisible()) return window;
    return QApplication::activeWindow();
}

}  // namespace

void TWidgetMessagePresenter::ShowMessage(const AnsiString& text) {
    if (FQuiet) return;
    FWaiting.push_back(text);
    if (!FHolding) Deliver();
}

// A text that no box and no receiver would see is not built: a list's whole text can run to
// megabytes. One held for later is, as a receiver may yet connect.
void TWidgetMessagePresenter::ShowBuiltMessage(const std::function<AnsiString()>& build) {
    if (FQuiet) return;
    if (!FHolding && FWaiting.empty() && !FBoxesEnabled && !FListened()) return;
    ShowMessage(build());
}

void TWidgetMessagePresenter::Release() {
    FHolding = false;
    Deliver();
}

// One delivery at a time, front first: a message shown while another's box is open, or by a
// receiver of the signal, waits its turn, so that every receiver sees the component's order.
void TWidgetMessagePresenter::Deliver() {
    if (FDelivering) return;
    FDelivering = true;
    // A receiver, or the user while a box's loop runs, may destroy the widget and this with it.
    const QPointer<TPolinomWidget> widget(&FWidget);
    while (!FWaiting.empty()) {
        const AnsiString text = std::move(FWaiting.front());
        FWaiting.pop_front();
        emit FWidget.message(QString::fromStdString(Utf8FromCp1251(text)));
        if (!widget.isNull() && FBoxesEnabled) {
            TMessageBox box(text, BoxOwner(FWidget));
            box.exec();
        }
        if (widget.isNull()) return;
    }
    FDelivering = false;
}

}  // namespace polinom
