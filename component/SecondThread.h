// Huge polynomials are worked on in two parts at once: one on a second thread, the other on the
// caller's.
#pragma once

#include <cstddef>

namespace polinom {

// Whether a part of size units (characters of a line, terms of a polynomial) is worth a second
// thread: a thread costs some tens of microseconds to start, and a processor of one core gains
// nothing from it.
bool WorthASecondThread(std::size_t size);

}  // namespace polinom
