#include "PolinomWindow.h"

#include <QWindow>
#include <stdexcept>

#include "Painting.h"
#include "platform/qt/MemoPeer.h"

namespace polinom::bench {

TPolinomWindow::TPolinomWindow() : FForm(std::make_unique<TForm>(nullptr)) {
    FForm->SetBounds(192, 114, 870, 640);
    FPolinom = new TPolinom(FForm.get());
    FPolinom->SetParent(FForm.get());
    FPolinom->SetBounds(56, 192, 340, 105);
    FPolinom->Clear();  // the windows exist from here on
    FForm->Show();
    if (!ProcessEventsUntil([this] { return View().window()->windowHandle()->isExposed(); })) {
        throw std::runtime_error("the form's window was never exposed");
    }
}

TPolinomWindow::~TPolinomWindow() = default;

TMemoView& TPolinomWindow::View() {
    auto* peer = dynamic_cast<TQtMemoPeer*>(FPolinom->Peer());
    if (peer == nullptr) throw std::logic_error("the memo has no Qt window");
    return *peer->View();
}

void TPolinomWindow::PrepareLines(const AnsiString& first, const AnsiString& second) {
    FLines.Clear();
    FLines.Add(first);
    FLines.Add(second);
}

}  // namespace polinom::bench
