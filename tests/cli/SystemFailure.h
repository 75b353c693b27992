// What a test's own use of the system reports when a call fails: the call and errno's words.
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace polinom::testing {

[[noreturn]] inline void FailWithErrno(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace polinom::testing
