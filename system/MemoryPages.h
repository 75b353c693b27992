// Memory about to be written, made ready beforehand.
#pragma once

#include <cstddef>

#include "system/TwoHalves.h"

namespace polinom {

// Has the system give the whole pages within [begin, begin + size) their memory now, as a write to
// each would, yet without writing anything: what they hold stays as it is. Done at once, a page
// costs less than the fault its first write would take, and two threads share a large range.
// Only a request, and it never raises: where the system cannot (before Linux 5.14, or another
// system), the pages come when first written, as always; where no second thread can be started,
// one thread makes all the pages ready. halves says how the work is split over two threads.
void PrepareForWriting(char* begin, std::size_t size, const TTwoHalves& halves = {});

}  // namespace polinom
