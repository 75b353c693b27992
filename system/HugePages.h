// Large buffers backed by huge pages where the system offers them: one fault and one page-table
// entry for 2 MB instead of 512 of each for 4 KB pages.
// AdviseHugePages and HugePagesWanted are exported by libpolinom, though not installed, for
// polinom-cli's own buffers.
#pragma once

#include <cstddef>

#include "polinom/PolinomExport.h"

namespace polinom {

// The size of a transparent huge page on x86-64 (and on arm64 with 4 KB pages): a page-table
// entry one level up maps this much at once.
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// The least buffer worth the advice: one that can hold a whole huge page, which then spares 511
// page faults for one system call. Smaller buffers are left to the allocator as they are.
inline constexpr std::size_t kLeastHugePageBuffer = kHugePageSize;

// Asks the system to back the whole huge pages within [begin, begin + size) with huge pages when
// they are first touched; a buffer smaller than kLeastHugePageBuffer is left as it is. Call it on
// a buffer just allocated and not yet written: pages already touched keep their small pages. Only
// advice: what the buffer holds, and what it will hold, does not change. It never fails where
// the system cannot (huge pages "never", a kernel without them, another system): the buffer then
// gets ordinary pages, as it would without the call.
POLINOM_EXPORT void AdviseHugePages(const void* begin, std::size_t size);

// Makes room in buffer (a std::string or std::vector) for capacity elements, as reserve does, and
// when that took a new buffer, advises the room past its elements, which nothing has written yet.
// The one way the large buffers are allocated: each is reserved whole before it is written.
template <typename TBuffer>
void ReserveWithHugePages(TBuffer& buffer, std::size_t capacity) {
    const auto* before = buffer.data();
    buffer.reserve(capacity);
    if (buffer.data() == before) return;
    AdviseHugePages(buffer.data() + buffer.size(), (buffer.capacity() - buffer.size()) * sizeof(*buffer.data()));
}

// Whether AdviseHugePages asks the system at all: not while a TNoHugePages lives.
POLINOM_EXPORT bool HugePagesWanted();

// For tests and the comparison of both ways: while one lives, AdviseHugePages asks nothing, as
// where the system has no huge pages, so the buffers get ordinary pages.
class TNoHugePages {
public:
    TNoHugePages() noexcept;
    ~TNoHugePages() noexcept;
    TNoHugePages(const TNoHugePages&) = delete;
    TNoHugePages& operator=(const TNoHugePages&) = delete;
};

}  // namespace polinom
