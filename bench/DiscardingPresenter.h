// A message presenter that drops every message: a benchmark times the component, not a dialog.
#pragma once

#include "polinom/platform/Dialogs.h"

namespace polinom::bench {

class TDiscardingPresenter : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString&) override {}
};

}  // namespace polinom::bench
