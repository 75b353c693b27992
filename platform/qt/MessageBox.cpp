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
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/ClipboardText.h"
#include "platform/qt/MemoView.h"
#include "platform/qt/WindowAccessible.h"
#include "platform/view/MessageLayout.h"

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
    setWindowTitle(QStringLiteral("Polinom"));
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

// The bar counts bytes: where the view's top stands in the text, which needs no count of lines.
void TMessageBox::LinkScrollBar() {
    const std::size_t step = BytesPerScrollStep(FMessage.size());
    const auto position = [this, step] { return static_cast<int>(FView->TopOffset() / step); };
    const float digit_width = FView->DrawingFont().Advances()[static_cast<unsigned char>('0')];
    const auto bytes_per_line = static_cast<std::size_t>(static_cast<float>(FView->TextArea().width()) / digit_width);
    FScrollBar->setRange(0, static_cast<int>(FMessage.size() / step));
    FScrollBar->setSingleStep(static_cast<int>(std::max<std::size_t>(1, bytes_per_line / step)));
    FScrollBar->setPageStep(static_cast<int>(
        std::max<std::size_t>(1, bytes_per_line * static_cast<std::size_t>(FView->FullyVisibleLineCount()) / step)));
    FView->SetScrollListener([this, position] {
        const QSignalBlocker blocker(FScrollBar);
        FScrollBar->setValue(position());
    });
    // The bar's own arithmetic in bytes would land mid-line: the view scrolls by lines and
    // the bar follows it.
    connect(FScrollBar, &QScrollBar::actionTriggered, this, [this, step, position](int action) {
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                FView->ScrollLines(1);
                break;
            case QAbstractSlider::SliderSingleStepSub:
                FView->ScrollLines(-1);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                FView->ScrollLines(FView->FullyVisibleLineCount());
                break;
            case QAbstractSlider::SliderPageStepSub:
                FView->ScrollLines(-FView->FullyVisibleLineCount());
                break;
            default:
                FView->ScrollToOffset(static_cast<std::size_t>(FScrollBar->sliderPosition()) * step);
                break;
        }
        FScrollBar->setSliderPosition(position());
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
