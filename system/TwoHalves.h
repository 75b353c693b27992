// Large work done in two halves at once: the second half on a thread of its own, the first on the
// caller's. The one place that decides when work is split, joins the halves, and falls back to
// one thread.
#pragma once

#include <cstddef>
#include <functional>

namespace polinom {

// The least work (characters of a line, terms of a polynomial) worth a second thread: starting one
// costs some tens of microseconds, and this much work takes a tenth of a millisecond or more.
inline constexpr std::size_t kLeastSplitWork = std::size_t{1} << 16;

// How a job's two halves are run. The program has one way, the default: split by the work's size
// and the processor. The others are chosen by whoever calls with them, for one call, so that the
// two-thread path and the fallback to one thread run on any machine; nothing else changes.
class TTwoHalves {
public:
    // Split by size, as the program splits.
    constexpr TTwoHalves() = default;
    // Every job split, whatever its size and the processor's cores.
    static constexpr TTwoHalves EveryJobSplit() { return TTwoHalves(true, false); }
    // Every job split, and starting the second thread fails as the system fails it under a process
    // limit: one thread then runs both halves.
    static constexpr TTwoHalves EveryJobSplitWithoutASecondThread() { return TTwoHalves(true, true); }

    // Whether work of size units, least of which are worth a second thread, is split: only on a
    // processor that runs two threads or more at once (with one core a second thread gains
    // nothing), unless every job is split.
    bool Worth(std::size_t size, std::size_t least = kLeastSplitWork) const;

    // Runs both halves to their ends: at once when split, second_half on a second thread;
    // otherwise, and when no thread can be started (a process limit, an address space too small
    // for its stack), one after the other on the caller's thread, with the same result. When both
    // raise, the first half's error is the one raised.
    void Run(bool split, const std::function<void()>& first_half, const std::function<void()>& second_half) const;

private:
    constexpr TTwoHalves(bool split_every_job, bool no_second_thread)
        : FSplitEveryJob(split_every_job), FNoSecondThread(no_second_thread) {}

    bool FSplitEveryJob = false;
    bool FNoSecondThread = false;
};

}  // namespace polinom
