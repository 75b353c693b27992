#include "polinom/platform/Dialogs.h"

#include <cstdio>
#include <utility>

#include "polinom/platform/CodePage1251.h"

namespace polinom {
namespace {

// Until a program chooses a presenter: each message on a line of standard error, in UTF-8.
class TFallbackPresenter : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& text) override {
        const std::string line = Utf8FromCp1251(text) + "\n";
        // A message that standard error cannot take has nowhere else to go.
        static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
    }
};

TFallbackPresenter& DefaultPresenter() {
    static TFallbackPresenter presenter;
    return presenter;
}

TMessagePresenter* ProgramPresenter = nullptr;
TMessagePresenter* WindowSystemPresenter = nullptr;

TMessagePresenter& Presenter() {
    if (ProgramPresenter != nullptr) return *ProgramPresenter;
    if (WindowSystemPresenter != nullptr) return *WindowSystemPresenter;
    return DefaultPresenter();
}

}  // namespace

void ShowMessage(const AnsiString& text) { Presenter().ShowMessage(text); }

void ShowBuiltMessage(const std::function<AnsiString()>& build) { Presenter().ShowBuiltMessage(build); }

TMessagePresenter* SetMessagePresenter(TMessagePresenter* presenter) {
    return std::exchange(ProgramPresenter, presenter);
}

TMessagePresenter* SetWindowSystemPresenter(TMessagePresenter* presenter) {
    return std::exchange(WindowSystemPresenter, presenter);
}

}  // namespace polinom
