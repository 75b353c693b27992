#include "platform/qt/FormPeer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/qt/QtFonts.h"
#include "platform/view/FormGeometry.h"
#include "platform/view/ScreenPlacement.h"
#include "polinom/platform/CodePage1251.h"
#include "polinom/platform/Forms.h"

namespace polinom {
namespace {

// The client area at client, moved onto the screen it is meant for when part of the window,
// frame included, would be off that screen's free area. The frame is known once a window
// manager has framed the window; before, the client area alone is kept inside.
QRect KeptOnScreen(const QRect& client, const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) return client;
    const QMargins frame = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const QRect outer = client.marginsAdded(frame);
    const QRect area = screen->availableGeometry();
    const TScreenRect kept = KeepInside({outer.x(), outer.y(), outer.width(), outer.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    return QRect(kept.Left, kept.Top, kept.Width, kept.Height).marginsRemoved(frame);
}

}  // namespace

TQtFormPeer::TQtFormPeer(TForm& form) : FForm(form), FWindow(std::make_unique<TFormWindow>(form)) {
    static_assert(FormSizeOnThisPlatform() == TFormSize::ClientArea, "an X11 form's size is its client area's");
    FWindow->setAutoFillBackground(true);
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TQtFormPeer::~TQtFormPeer() = default;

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
    // Children that show their text in the form's font follow it.
    for (int i = 0; i < FForm.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(FForm.Controls(i));
        if (child != nullptr && child->ParentFont() && child->Peer() != nullptr) child->Peer()->PropertiesChanged();
    }
}

}  // namespace polinom
