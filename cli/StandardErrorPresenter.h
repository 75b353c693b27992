// Messages of the component on standard error, each on one line as it is shown.
#pragma once

#include "polinom/platform/Dialogs.h"

namespace polinom::cli {

class TStandardErrorPresenter final : public TMessagePresenter {
public:
    // With trace, every message; without, only those that ask the user to fix the input
    // ("Incorrect input!" and the delimiter message).
    explicit TStandardErrorPresenter(bool trace) : FTrace(trace) {}

    // Writes text as UTF-8, escaped to one line (an empty message gives an empty line).
    void ShowMessage(const AnsiString& text) override;
    // Without trace, drops the message unbuilt: the messages shown then are fixed texts.
    void ShowBuiltMessage(const std::function<AnsiString()>& build) override;

private:
    bool FTrace;
};

}  // namespace polinom::cli
