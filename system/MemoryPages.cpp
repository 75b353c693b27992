#include "system/MemoryPages.h"

#include <cstdint>

#include "system/TwoHalves.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace polinom {
namespace {

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
void PopulateWholePages(std::uintptr_t first, std::uintptr_t end) {
    // A failure leaves the pages to their first write.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the range is within memory the caller owns
    if (end > first) static_cast<void>(madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE));
}
#endif

}  // namespace

void PrepareForWriting(char* begin, std::size_t size, const TTwoHalves& halves) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    if (end <= first) return;
    // A thousand pages or more (4 MB) are worth a second thread: each takes about a microsecond,
    // and a thread costs some tens of microseconds to start.
    constexpr std::uintptr_t kLeastShared = std::uintptr_t{4} << 20;
    const std::uintptr_t middle = first + (end - first) / 2 / page * page;
    halves.Run(
        halves.Worth(end - first, kLeastShared), [first, middle] { PopulateWholePages(first, middle); },
        [middle, end] { PopulateWholePages(middle, end); });
#else
    static_cast<void>(begin);
    static_cast<void>(size);
    static_cast<void>(halves);
#endif
}

}  // namespace polinom
