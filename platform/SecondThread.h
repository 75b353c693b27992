// Large work is done in two parts at once: one on a second thread, the other on the caller's.
#pragma once

#include <cstddef>

namespace polinom {

// Whether the processor runs two threads or more at once; with one core a second thread gains
// nothing.
bool HasSeveralCores();

// Whether a part of size units (characters of a line, terms of a polynomial) is worth a second
// thread: a thread costs some tens of microseconds to start.
bool WorthASecondThread(std::size_t size);

}  // namespace polinom
