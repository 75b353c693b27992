// A message presenter that keeps every ShowMessage text in order instead of showing it.
#pragma once

#include <vector>

#include "polinom/platform/Dialogs.h"

namespace polinom {

class TRecordingPresenter : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& text) override { Messages.push_back(text); }

    std::vector<AnsiString> Messages;
};

// Routes ShowMessage to a recorder for the life of the fixture.
class RecordingPresenterFixture {
protected:
    const std::vector<AnsiString>& Messages() const { return FRecorder.Messages; }
    void ForgetMessages() { FRecorder.Messages.clear(); }

private:
    TRecordingPresenter FRecorder;
    TScopedMessagePresenter FScope{FRecorder};
};

}  // namespace polinom
