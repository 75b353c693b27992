#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/ClipboardText.h"
#include "platform/qt/MemoView.h"
#include "platform/qt/WindowAccessible.h"
#include "platform/view/MessageLayout.h"
#include "platform/view/MessageScrollBar.h"

namespace polinom {
namespace {

// The screen a box is fitted to when no screen is known at all (no display answered yet).
constexpr QRect kScreenWhenNoneIsKnown(0, 0, 1024, 768);

QRect AvailableScreenArea(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : kScreenWhenNoneIsKnown;
}

}  // namespace

TMessageBox::TMessageBox(const AnsiString& text, QWidget* parent)
    : QDialog(parent), FMessage(text), FView(new TMemoView(this)) {
    setObjectName(QStringLiteral("TMessageBox"));
    InstallWindowAccessibility();
    // A modal box is a dialog to the window manager: a title and a close button, no minimise or
    // maximise (on X11 the box's type, its modal state and its Motif hints say so).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kMessageBoxTitle.data(), static_cast<qsizetype>(kMessageBoxTitle.size())));
    setModal(true);
    FView->setObjectName(QStringLiteral("MessageText"));
    FView->setBackgroundRole(QPalette::Window);
    FView->setForegroundRole(QPalette::WindowText);
    FView->SetAccessibleAsLabel(true);
    FView->SetText(&FMessage);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    FOkButton = buttons->button(QDialogButtonBox::Ok);
    FOkButton->setDefault(true);
    FOkButton->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text_row = new QHBoxLayout;
    text_row->addWidget(FView);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text_row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToText();
    if (FScrollBar != nullptr) {
        text_row->addWidget(FScrollBar);
        LinkScrollBar();
    }
    FOkButton->setFocus();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMessageBox::KeepFocus);
}

// A compositor that ignores a box's owner (sway does) lets the owner take the focus from its box
// and rise over it, where it then takes no key: the box takes the focus back. Its own windows (a
// menu of its text) and a box shown over it are left alone, and so is the owner before the box
// has had the focus at all.
void TMessageBox::KeepFocus(QWindow* focused) {
    if (focused == nullptr || !isVisible()) return;
    if (focused == windowHandle()) {
        FHadFocus = true;
        return;
    }
    if (!FHadFocus || QApplication::activeModalWidget() != this) return;
    if (focused->type() == Qt::Popup || focused->type() == Qt::ToolTip) return;
    for (const QWindow* window = focused; window != nullptr; window = window->transientParent()) {
        if (window == windowHandle()) return;
    }
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // A Wayland client can neither raise nor focus its own window, but a window mapped anew is
        // put on top and focused. The dialog stays shown to Qt: its modal loop goes on.
        windowHandle()->hide();
        windowHandle()->show();
    } else {
        raise();
        activateWindow();
    }
}

void TMessageBox::FitToText() {
    // The style may still set the fonts; measure with the ones the box will show.
    ensurePolished();
    FView->ensurePolished();
    const QRect screen = AvailableScreenArea(parentWidget());
    const TMessageLayout layout = LayOutMessage(FMessage, FView->DrawingFont().Advances(), FView->LineHeight(),
                                                {screen.x(), screen.y(), screen.width(), screen.height()});
    if (layout.Scrolls) {
        FView->SetFramed(true);
        FScrollBar = new QScrollBar(Qt::Vertical, this);
        FView->setFocusPolicy(Qt::StrongFocus);
    } else {
        FView->setFocusPolicy(Qt::ClickFocus);
    }
    FView->setFixedSize(FView->SizeForText(layout.TextWidth, layout.Lines));
}

void TMessageBox::LinkScrollBar() {
    const TMessageScrollBar bar(FMessage.size(), static_cast<float>(FView->TextArea().width()),
                                FView->DrawingFont().Advances()[static_cast<unsigned char>('0')]);
    FScrollBar->setRange(0, bar.Maximum());
    FScrollBar->setSingleStep(bar.LineStep());
    FScrollBar->setPageStep(bar.PageStep(FView->FullyVisibleLineCount()));
    FView->SetScrollListener([this, bar] {
        const QSignalBlocker blocker(FScrollBar);
        FScrollBar->setValue(bar.PositionOf(FView->TopOffset()));
    });
    connect(FScrollBar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                bar.Scroll(FView->Model(), TScrollRequest::LineDown);
                break;
            case QAbstractSlider::SliderSingleStepSub:
                bar.Scroll(FView->Model(), TScrollRequest::LineUp);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                bar.Scroll(FView->Model(), TScrollRequest::PageDown);
                break;
            case QAbstractSlider::SliderPageStepSub:
                bar.Scroll(FView->Model(), TScrollRequest::PageUp);
                break;
            default:
                bar.Scroll(FView->Model(), TScrollRequest::Position, FScrollBar->sliderPosition());
                break;
        }
        FScrollBar->setSliderPosition(bar.PositionOf(FView->TopOffset()));
    });
}

// Ctrl+C that no selection in the text took copies the whole message, as QMessageBox copies its
// content: the message alone, which is what a person pastes elsewhere.
void TMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event != QKeySequence::Copy) return QDialog::keyPressEvent(event);
    QApplication::clipboard()->setText(ClipboardText(FMessage));
    event->accept();
}

}  // namespace polinom
