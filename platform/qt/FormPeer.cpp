#include "platform/qt/FormPeer.h"

#include "platform/CodePage1251.h"
#include "platform/Forms.h"
#include "platform/qt/QtFonts.h"

namespace polinom {

TQtFormPeer::TQtFormPeer(TForm& form) : FForm(form), FWindow(std::make_unique<TFormWindow>(form)) {
    FWindow->setAutoFillBackground(true);
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TQtFormPeer::~TQtFormPeer() = default;

void TQtFormPeer::BoundsChanged() { FWindow->setGeometry(FForm.Left(), FForm.Top(), FForm.Width(), FForm.Height()); }

void TQtFormPeer::VisibleChanged() {
    if (FForm.Visible() == FWindow->isVisible()) return;
    FWindow->setVisible(FForm.Visible());
    if (FForm.Visible()) {
        FWindow->raise();
        FWindow->activateWindow();
    }
}

void TQtFormPeer::PropertiesChanged() {
    FWindow->setWindowTitle(QString::fromStdString(Utf8FromCp1251(FForm.Caption())));
    QPalette palette = FWindow->palette();
    palette.setColor(QPalette::Window, QtColor(FForm.Color(), palette));
    palette.setColor(QPalette::WindowText, QtColor(FForm.Font().Color, palette));
    FWindow->setPalette(palette);
    FWindow->setFont(QtFont(FForm.Font()));
    // Children that show their text in the form's font follow it.
    for (int i = 0; i < FForm.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(FForm.Controls(i));
        if (child != nullptr && child->ParentFont() && child->Peer() != nullptr) child->Peer()->PropertiesChanged();
    }
}

}  // namespace polinom
