#include "polinom/qt/QtWindowSystem.h"

#include <QApplication>

#include "platform/qt/ApplicationIcon.h"
#include "platform/qt/ApplicationStart.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/ModalMessagePresenter.h"
#include "polinom/platform/Memo.h"

namespace polinom {

TQtWindowSystem::TQtWindowSystem()
    : FApplication(StartApplication(FArgumentCount, FArguments.data())),
      FPresenter(std::make_unique<TModalMessagePresenter>()) {
    // The application ends when its main form closes, not when its last window does: the
    // trace boxes of the start-up are the only windows for a while.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ApplicationIcon());
    FPreviousWindowSystem = SetWindowSystem(this);
    FPreviousPresenter = SetMessagePresenter(FPresenter.get());
}

TQtWindowSystem::~TQtWindowSystem() {
    SetMessagePresenter(FPreviousPresenter);
    SetWindowSystem(FPreviousWindowSystem);
}

std::unique_ptr<TWindowPeer> TQtWindowSystem::CreateFormPeer(TForm& form) {
    return std::make_unique<TQtFormPeer>(form);
}

std::unique_ptr<TWindowPeer> TQtWindowSystem::CreateMemoPeer(TCustomMemo& memo) {
    QWidget* parent = memo.Parent() != nullptr ? WidgetOf(*memo.Parent()) : nullptr;
    if (parent == nullptr) throw Exception("the memo " + memo.Name() + " has no parent window to sit in");
    return std::make_unique<TQtMemoPeer>(memo, *parent);
}

void TQtWindowSystem::RunMessageLoop() {
    FLoopRunning = true;
    QApplication::exec();
    FLoopRunning = false;
}

// Only a running loop is ended: Qt remembers an exit asked for outside one, and every modal box
// after it would close as soon as it opened. exit, not quit: quit would first ask every window
// to close, the main form's again.
void TQtWindowSystem::Terminate() {
    if (FLoopRunning) QApplication::exit(0);
}

}  // namespace polinom
