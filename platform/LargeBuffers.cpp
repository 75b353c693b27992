#include "LargeBuffers.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace polinom {

void AdviseHugePages(void* data, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // Below this a buffer's faults cost too little to be worth splitting its mapping for.
    constexpr std::size_t kLeastAdvised = 2 * kHugePage;
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(data) % kHugePage;
    const std::size_t skipped = offset == 0 ? 0 : kHugePage - offset;
    if (size < skipped + kLeastAdvised) return;
    const std::size_t advised = (size - skipped) / kHugePage * kHugePage;
    // Advice that is not taken leaves the buffer as it was: the result is not needed.
    static_cast<void>(madvise(static_cast<char*>(data) + skipped, advised, MADV_HUGEPAGE));
#else
    static_cast<void>(data);
    static_cast<void>(size);
#endif
}

}  // namespace polinom
