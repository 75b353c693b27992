#include "widgets/WidgetMessagePresenter.h"

#include <QApplication>

#include "platform/qt/MessageBox.h"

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
    TMessageBox box(text, BoxOwner(FWidget));
    box.exec();
}

// A designer's copy does not build the texts it drops: a list's whole text can run to megabytes.
void TWidgetMessagePresenter::ShowBuiltMessage(const std::function<AnsiString()>& build) {
    if (FQuiet) return;
    ShowMessage(build());
}

}  // namespace polinom
