// The component's messages while a hosted component works: modal boxes over the host program's
// window, or, in a form designer, nothing at all.
#pragma once

#include <QWidget>

#include "polinom/platform/Dialogs.h"

namespace polinom {

class TWidgetMessagePresenter final : public TMessagePresenter {
public:
    // widget must outlive the presenter.
    TWidgetMessagePresenter(QWidget& widget, bool quiet) : FWidget(widget), FQuiet(quiet) {}

    void ShowMessage(const AnsiString& text) override;
    void ShowBuiltMessage(const std::function<AnsiString()>& build) override;

private:
    QWidget& FWidget;
    bool FQuiet;
};

}  // namespace polinom
