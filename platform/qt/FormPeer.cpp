#include "platform/qt/FormPeer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/qt/QtFonts.h"
#include "platform/view/FormActivation.h"
#include "platform/view/FormGeometry.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

// The client area for the stored bounds, moved onto the screen it is meant for when part of the
// window, frame included, would be off that screen's free area. The frame is known once a window
// manager has framed the window; before, the client area alone is kept inside.
QRect KeptOnScreen(const QRect& stored, const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) return stored;
    const QMargins frame = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    const TScreenRect client =
        FormWindowBounds(FormSizeOnThisPlatform(), {stored.x(), stored.y(), stored.width(), stored.height()},
                         {frame.left(), frame.top(), frame.right(), frame.bottom()},
                         {area.x(), area.y(), area.width(), area.height()})
            .Client;
    return {client.Left, client.Top, client.Width, client.Height};
}

}  // namespace

TQtFormPeer::TQtFormPeer(TForm& form) : FForm(form), FWindow(std::make_unique<TFormWindow>(form)) {
    FWindow->setAutoFillBackground(true);
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TQtFormPeer::~TQtFormPeer() { FormWindowGone(FForm); }

void TQtFormPeer::BoundsChanged() {
    FWindow->setGeometry(KeptOnScreen(QRect(FForm.Left(), FForm.Top(), FForm.Width(), FForm.Height()), *FWindow));
}

void TQtFormPeer::VisibleChanged() {
    if (FForm.Visible() == FWindow->isVisible()) return;
    FWindow->setVisible(FForm.Visible());
    if (FForm.Visible()) {
        BoundsChanged();  // now with the frame, where the platform knows it already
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
    FForm.ParentFontChanged();
}

}  // namespace polinom
