#include "polinom/qt/QtWindowSystem.h"

#include <QApplication>

#include "platform/ParentPeer.h"
#include "platform/qt/ApplicationIcon.h"
#include "platform/qt/ApplicationStart.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/ModalMessagePresenter.h"
#include "polinom/platform/Memo.h"

namespace polinom {

TQtWindowSystem::TQtWindowSystem()
    : TInstalledWindowSystem(std::make_unique<TModalMessagePresenter>()),
      FApplication(StartApplication(FArgumentCount, FArguments.data())) {
    // The application ends when its main form closes, not when its last window does: the
    // trace boxes of the start-up are the only windows for a while.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ApplicationIcon());
}

TQtWindowSystem::~TQtWindowSystem() = default;

std::unique_ptr<TWindowPeer> TQtWindowSystem::CreateFormPeer(TForm& form) {
    return std::make_unique<TQtFormPeer>(form);
}

std::unique_ptr<TWindowPeer> TQtWindowSystem::CreateMemoPeer(TCustomMemo& memo) {
    return std::make_unique<TQtMemoPeer>(memo, *ParentPeerOf<TQtWidgetPeer>(memo).Widget());
}

void TQtWindowSystem::RunLoop() { QApplication::exec(); }

// Qt remembers an exit asked for outside a loop, and every modal box after it would close as soon
// as it opened. exit, not quit: quit would first ask every window to close, the main form's again.
void TQtWindowSystem::EndLoop() { QApplication::exit(0); }

}  // namespace polinom
