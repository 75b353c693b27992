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

// Whether work of size units, least of which are worth a second thread, is split: only on a
// processor that runs two threads or more at once (with one core a second thread gains nothing),
// or whatever the size and the processor while a TSplitEveryJob lives.
bool WorthTwoHalves(std::size_t size, std::size_t least = kLeastSplitWork);

// Runs both halves to their ends: at once when split, second_half on a second thread; otherwise,
// and when no thread can be started (a process limit, an address space too small for its
// stack), one after the other on the caller's thread, with the same result. When both raise, the
// first half's error is the one raised.
void RunInTwoHalves(bool split, const std::function<void()>& first_half, const std::function<void()>& second_half);

// For tests: while one lives, every job is split, whatever its size and the processor's cores, so
// that the two-thread paths run on a one-processor machine too.
class TSplitEveryJob {
public:
    TSplitEveryJob();
    ~TSplitEveryJob();
    TSplitEveryJob(const TSplitEveryJob&) = delete;
    TSplitEveryJob& operator=(const TSplitEveryJob&) = delete;
};

// For tests: while one lives, starting the second thread fails as the system fails it under a
// process limit (std::system_error).
class TNoSecondThread {
public:
    TNoSecondThread();
    ~TNoSecondThread();
    TNoSecondThread(const TNoSecondThread&) = delete;
    TNoSecondThread& operator=(const TNoSecondThread&) = delete;
};

}  // namespace polinom
