// ShowMessage as a modal box: it runs its own event loop until the user presses OK.
#pragma once

#include "polinom/platform/Dialogs.h"

namespace polinom {

class TModalMessagePresenter : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& text) override;
};

}  // namespace polinom
