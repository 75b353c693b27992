// Large buffers backed by huge pages where the system offers them: one fault and one page-table
// entry for 2 MB instead of 512 of each for 4 KB pages.
// AdviseHugePages is exported by libpolinom, though not installed, for polinom-cli's own buffers.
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
//
// Defined alone in its own file of the library, so that a program may link a definition of its
// own instead and run the very same code with small pages: the comparison of both ways does (a
// second definition in the library's file would then fail to link, not pass unseen).
POLINOM_EXPORT void AdviseHugePages(const void* begin, std::size_t size);

// Makes room in buffer (a std::string or std::vector) for capacity elements, as reserve does, and
// when that took a new buffer, advises the room past its elements, which nothing has written yet.
// The one way the large buffers are allocated: each is reserved whole before it is written.
//
// A large room is taken one huge page longer than asked. The allocator places a buffer where it
// will, so its last 2 MB boundary may fall anywhere in the last huge page's worth of it, and what
// lies past that boundary can only have small pages; with the slack, the capacity elements asked
// for all end at or before it, and no byte written there takes a small page. The slack is address
// space only: never written, it is never given memory.
template <typename TBuffer>
void ReserveWithHugePages(TBuffer& buffer, std::size_t capacity) {
    const auto* before = buffer.data();
    constexpr std::size_t kElement = sizeof(*buffer.data());
    const bool large = capacity >= kLeastHugePageBuffer / kElement && capacity <= buffer.max_size() / 2;
    buffer.reserve(large ? capacity + kHugePageSize / kElement : capacity);
    if (buffer.data() == before) return;
    AdviseHugePages(buffer.data() + buffer.size(), (buffer.capacity() - buffer.size()) * kElement);
}

}  // namespace polinom
