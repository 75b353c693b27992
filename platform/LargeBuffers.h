// Buffers of tens of megabytes that are written once from start to end.
#pragma once

#include <cstddef>

namespace polinom {

// Asks the system to back the whole huge pages inside [data, data + size) with huge pages. A
// buffer of tens of megabytes is then faulted in by the dozen rather than by the thousand 4 KB
// pages, and the faults are a good part of writing a line of a million terms. Only advice:
// where huge pages are off, or the range is smaller than a few of them, nothing changes.
void AdviseHugePages(void* data, std::size_t size);

// Reserves room for count elements and advises on it; room never written still costs nothing.
template <typename Buffer>
void ReserveLarge(Buffer& buffer, std::size_t count) {
    buffer.reserve(count);
    AdviseHugePages(buffer.data(), buffer.capacity() * sizeof(*buffer.data()));
}

}  // namespace polinom
