// Notes whether TPolinom reported a failed recompute, while its messages go on to be shown.
#pragma once

#include "platform/Dialogs.h"

namespace polinom::cli {

class TIncorrectInputWatch final : public TMessagePresenter {
public:
    explicit TIncorrectInputWatch(TMessagePresenter& shown_by) : FShownBy(shown_by) {}

    void ShowMessage(const AnsiString& text) override;
    // Passed on as it is: "Incorrect input!" is a fixed text, never a built one.
    void ShowBuiltMessage(const std::function<AnsiString()>& build) override { FShownBy.ShowBuiltMessage(build); }

    // True once "Incorrect input!" has been shown. The component shows it only from the
    // recompute's failure handler: the trace messages around it are fixed texts, the list's text
    // ends in CR LF, and the remembered lines are lines that parsed.
    bool IncorrectInputShown() const { return FIncorrectInputShown; }

private:
    TMessagePresenter& FShownBy;
    bool FIncorrectInputShown = false;
};

}  // namespace polinom::cli
