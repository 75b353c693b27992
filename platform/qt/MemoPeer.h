// A memo's window: the memo view inside its parent's widget, over the memo's own text.
#pragma once

#include <QPointer>

#include "platform/qt/MemoView.h"
#include "platform/qt/WidgetPeer.h"

namespace polinom {

class TCustomMemo;

class TQtMemoPeer final : public TQtWidgetPeer {
public:
    TQtMemoPeer(TCustomMemo& memo, QWidget& parent);
    ~TQtMemoPeer() override;

    QWidget* Widget() const override { return FView.data(); }
    TMemoView* View() const { return FView.data(); }
    void BoundsChanged() override;
    void VisibleChanged() override;
    void PropertiesChanged() override;
    void TextChanged(std::size_t unchanged_prefix) override;

private:
    TCustomMemo& FMemo;
    // Owned by its parent widget, which may delete it first; deleted here when the memo's
    // window goes before the parent's.
    QPointer<TMemoView> FView;
};

}  // namespace polinom
