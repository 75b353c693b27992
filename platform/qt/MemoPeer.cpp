#include "platform/qt/MemoPeer.h"

#include "platform/qt/QtFonts.h"
#include "polinom/platform/Memo.h"

namespace polinom {

TQtMemoPeer::TQtMemoPeer(TCustomMemo& memo, QWidget& parent) : FMemo(memo), FView(new TMemoView(&parent)) {
    FView->setObjectName(QString::fromStdString(memo.Name()));
    FView->SetFramed(true);
    FView->SetText(&memo.Text());
    BoundsChanged();
    PropertiesChanged();
    VisibleChanged();
}

TQtMemoPeer::~TQtMemoPeer() { delete FView.data(); }

void TQtMemoPeer::BoundsChanged() {
    if (FView != nullptr) FView->setGeometry(FMemo.Left(), FMemo.Top(), FMemo.Width(), FMemo.Height());
}

void TQtMemoPeer::VisibleChanged() {
    if (FView != nullptr) FView->setVisible(FMemo.Visible());
}

// The view never edits, whatever ReadOnly says: the memo's text belongs to its owner's code.
void TQtMemoPeer::PropertiesChanged() {
    if (FView == nullptr) return;
    QPalette palette = FView->palette();
    palette.setColor(QPalette::Base, QtColor(clWindow, palette));
    palette.setColor(QPalette::Text, QtColor(FMemo.Font().Color, palette));
    FView->setPalette(palette);
    FView->setFont(QtFont(FMemo.Font()));
}

void TQtMemoPeer::TextChanged(std::size_t unchanged_prefix) {
    if (FView != nullptr) FView->TextChanged(unchanged_prefix);
}

}  // namespace polinom
