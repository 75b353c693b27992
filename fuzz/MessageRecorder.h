// Keeps every ShowMessage text in order while it is alive, instead of showing it.
#pragma once

#include <vector>

#include "polinom/platform/Dialogs.h"

namespace fuzz_check {

class TMessageRecorder : public polinom::TMessagePresenter {
public:
    TMessageRecorder() : FScope(*this) {}

    void ShowMessage(const polinom::AnsiString& text) override { Messages.push_back(text); }

    std::vector<polinom::AnsiString> Messages;

private:
    polinom::TScopedMessagePresenter FScope;
};

}  // namespace fuzz_check
