// Linked into a program in place of the library's AdviseHugePages: no buffer is ever advised, so
// every one gets small pages, as on a system without huge pages, while the rest of the code is the
// program's own. The comparison of both ways (make bench) and the tests of the small-page way use
// it; the library itself has no switch for it.
#include "system/HugePages.h"

namespace polinom {

void AdviseHugePages(const void* /*begin*/, std::size_t /*size*/) {}

}  // namespace polinom
