#include "polinom/qt/QtWindowSystem.h"

#include <QApplication>
#include <array>

#include "platform/InstalledWindowSystem.h"
#include "platform/ParentPeer.h"
#include "platform/qt/ApplicationIcon.h"
#include "platform/qt/ApplicationStart.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/MemoPeer.h"
#include "platform/qt/ModalMessagePresenter.h"
#include "polinom/platform/Memo.h"

namespace polinom {
namespace {

// The window system itself, behind TQtWindowSystem: Qt's application object and the argument list
// it keeps a reference to for its whole life.
class TQtBackend final : public TInstalledWindowSystem {
public:
    TQtBackend();

    std::unique_ptr<TWindowPeer> CreateFormPeer(TForm& form) override;
    std::unique_ptr<TWindowPeer> CreateMemoPeer(TCustomMemo& memo) override;

private:
    void RunLoop() override;
    void EndLoop() override;

    int FArgumentCount = 1;
    std::array<char, 8> FProgramName{"polinom"};
    std::array<char*, 2> FArguments{FProgramName.data(), nullptr};
    std::unique_ptr<QApplication> FApplication;
};

TQtBackend::TQtBackend()
    : TInstalledWindowSystem(std::make_unique<TModalMessagePresenter>()),
      FApplication(StartApplication(FArgumentCount, FArguments.data())) {
    // The application ends when its main form closes, not when its last window does: the
    // trace boxes of the start-up are the only windows for a while.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ApplicationIcon());
}

std::unique_ptr<TWindowPeer> TQtBackend::CreateFormPeer(TForm& form) { return std::make_unique<TQtFormPeer>(form); }

std::unique_ptr<TWindowPeer> TQtBackend::CreateMemoPeer(TCustomMemo& memo) {
    return std::make_unique<TQtMemoPeer>(memo, *ParentPeerOf<TQtWidgetPeer>(memo).Widget());
}

void TQtBackend::RunLoop() { QApplication::exec(); }

// Qt remembers an exit asked for outside a loop, and every modal box after it would close as soon
// as it opened. exit, not quit: quit would first ask every window to close, the main form's again.
void TQtBackend::EndLoop() { QApplication::exit(0); }

}  // namespace

TQtWindowSystem::TQtWindowSystem() : FBackend(std::make_unique<TQtBackend>()) {}

TQtWindowSystem::~TQtWindowSystem() = default;

void TQtWindowSystem::RunMessageLoop() { FBackend->RunMessageLoop(); }

void TQtWindowSystem::Terminate() { FBackend->Terminate(); }

}  // namespace polinom
