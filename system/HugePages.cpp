#include "system/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace polinom {

void AdviseHugePages(const void* begin, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size < kLeastHugePageBuffer) return;
    // Transparent huge pages, "madvise" mode (the Linux kernel's admin-guide/mm/transhuge):
    // MADV_HUGEPAGE marks a range, and a fault in a 2 MB-aligned 2 MB region that lies wholly in
    // a marked range and has no small page yet is served by one huge page. So only the aligned
    // regions inside the buffer are marked: a region reaching past it would take in memory the
    // buffer does not own, whose small pages may already be there.
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    const std::uintptr_t end = (start + size) / kHugePageSize * kHugePageSize;
    if (end <= first) return;
    // Refused (a kernel without transparent huge pages, EINVAL) or not all of it mapped: the
    // pages come small, as they always did. In "never" mode the mark is taken and has no effect.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the range lies within the caller's buffer
    static_cast<void>(madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE));
#else
    // Windows' large pages need a privilege (SeLockMemoryPrivilege) that ordinary users lack, and
    // stay resident: not asked for.
    static_cast<void>(begin);
    static_cast<void>(size);
#endif
}

}  // namespace polinom
