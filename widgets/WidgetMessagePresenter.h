// The component's messages while a hosted component works: the widget's signal and, while its
// boxes are on, modal boxes over the host program's window; in a form designer, nothing at all.
// Messages are held from the widget's construction until Release, as nobody can have connected
// to the widget or turned its boxes off before its constructor returned.
#pragma once

#include <deque>
#include <functional>

#include "polinom/platform/Dialogs.h"
#include "polinom/widgets/PolinomWidget.h"

namespace polinom {

class TWidgetMessagePresenter final : public TMessagePresenter {
public:
    // widget must outlive the presenter; listened says whether anything is connected to its
    // signal `message`.
    TWidgetMessagePresenter(TPolinomWidget& widget, bool quiet, std::function<bool()> listened)
        : FWidget(widget), FQuiet(quiet), FListened(std::move(listened)) {}

    void ShowMessage(const AnsiString& text) override;
    void ShowBuiltMessage(const std::function<AnsiString()>& build) override;

    // Delivers the messages held so far, and from then on each as it comes.
    void Release();

    bool BoxesEnabled() const { return FBoxesEnabled; }
    void SetBoxesEnabled(bool enabled) { FBoxesEnabled = enabled; }

private:
    void Deliver();

    TPolinomWidget& FWidget;
    const bool FQuiet;
    const std::function<bool()> FListened;
    bool FBoxesEnabled = true;
    bool FHolding = true;
    bool FDelivering = false;
    std::deque<AnsiString> FWaiting;
};

}  // namespace polinom
