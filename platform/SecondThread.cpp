#include "platform/SecondThread.h"

#include <thread>

namespace polinom {

bool HasSeveralCores() {
    static const bool several_cores = std::thread::hardware_concurrency() >= 2;
    return several_cores;
}

bool WorthASecondThread(std::size_t size) {
    // A tenth of a millisecond of work or more: several times what starting the thread costs.
    constexpr std::size_t kLeastSize = std::size_t{1} << 16;
    return HasSeveralCores() && size >= kLeastSize;
}

}  // namespace polinom
