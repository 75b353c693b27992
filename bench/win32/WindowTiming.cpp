// How long the Windows program's window takes, timed inside the program under the Windows API (or
// Wine): the assignment of two lines of N coefficients to Form1's Polinom1 until the text box has
// painted, a repaint, the edit control's line count asked first after the assignment and asked
// again, the start of the middle line, and a message box of a long text until it has painted. The
// component's messages are dropped, as a benchmark has no one to press OK.
//
//   polinom_window_timing [N...]        default: 1000 10000 100000 1000000
//
// Prints one line per measure: milliseconds, median of the rounds.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Unit1.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/WindowPeer.h"
#include "polinom/platform/Dialogs.h"
#include "polinom/platform/Forms.h"
#include "polinom/platform/StringList.h"
#include "polinom/win32/Win32WindowSystem.h"

namespace {

using namespace polinom;

class TDroppingPresenter final : public TMessagePresenter {
public:
    void ShowMessage(const AnsiString& /*text*/) override {}
    void ShowBuiltMessage(const std::function<AnsiString()>& /*build*/) override {}
};

// Up to six digits, either sign, about one in ten zero: a fixed pseudo-random sequence.
std::string Line(std::size_t count, std::uint64_t seed) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto draw = static_cast<std::int64_t>(seed >> 33);
        if (i != 0) line += ',';
        line += std::to_string(draw % 10 == 0 ? 0 : (draw / 10) % 1'999'999 - 999'999);
    }
    return line;
}

void PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A work that returns a time point is timed from there: what it did before is set-up.
template <typename TWork>
double MedianMilliseconds(int rounds, TWork work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_same_v<decltype(work()), std::chrono::steady_clock::time_point>) {
            start = work();
        } else {
            work();
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<std::size_t>(std::strtoull(argv[i], nullptr, 10)));
    if (sizes.empty()) sizes = {1'000, 10'000, 100'000, 1'000'000};

    TWin32WindowSystem window_system;
    TDroppingPresenter dropping;
    const TScopedMessagePresenter presenter(dropping);
    TApplication application;
    Application->CreateForm(Form1);
    Form1->Show();
    PumpMessages();
    HWND memo = WindowOf(*Form1->Polinom1);

    for (const std::size_t size : sizes) {
        TStringList lines;
        lines.Add(Line(size, 42));
        lines.Add(Line(size, 43));
        const int rounds = size >= 1'000'000 ? 3 : 5;
        const double assignment = MedianMilliseconds(rounds, [&] {
            Form1->Polinom1->SetPolinoms(&lines);
            RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        });
        const double repaint =
            MedianMilliseconds(rounds, [&] { RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
        std::printf("N=%zu: assignment to first paint %.3f ms, repaint %.3f ms, memo text %zu bytes\n", size,
                    assignment, repaint, Form1->Polinom1->Text().size());
        // The count is worked out on the first question after a change, and remembered.
        LRESULT line_count = 0;
        const double first_count = MedianMilliseconds(rounds, [&] {
            Form1->Polinom1->SetPolinoms(&lines);
            const auto start = std::chrono::steady_clock::now();
            line_count = SendMessageW(memo, EM_GETLINECOUNT, 0, 0);
            return start;
        });
        const double count_again = MedianMilliseconds(rounds, [&] { SendMessageW(memo, EM_GETLINECOUNT, 0, 0); });
        const double middle_line = MedianMilliseconds(
            rounds, [&] { SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(line_count / 2), 0); });
        std::printf(
            "N=%zu: %lld display lines; EM_GETLINECOUNT first %.3f ms, again %.3f ms; EM_LINEINDEX of the "
            "middle line %.3f ms\n",
            size, static_cast<long long>(line_count), first_count, count_again, middle_line);
        std::fflush(stdout);
    }

    // A message box of 16 MB, opened and painted.
    const AnsiString long_message(std::size_t{16} << 20, '7');
    const double box = MedianMilliseconds(5, [&] {
        TWin32MessageBox message_box(long_message, WindowOf(*Form1));
        ShowWindow(message_box.Window(), SW_SHOWNA);
        RedrawWindow(message_box.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
    std::printf("16 MB message box: opened and painted in %.3f ms\n", box);
    return 0;
}
