// Stops the fuzz run on a broken promise: libFuzzer keeps the input that did it, and the
// replay run under CTest fails on it. Stays active in optimised builds, unlike assert.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz_check {

// Printable form of 8-bit text for a report: bytes outside printable ASCII as \xHH.
inline std::string Escaped(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

[[noreturn]] inline void Fail(std::string_view what) {
    // Nothing is left to tell if standard error is gone: the abort below still reports.
    static_cast<void>(std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data()));
    std::abort();
}

inline void Require(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

// Whether the input is known to be valid, so that a target that can tell must accept it: set by
// the replay for the seeds listed as valid, never under libFuzzer, whose inputs may be anything.
inline bool& MustAccept() {
    static bool must_accept = false;
    return must_accept;
}

}  // namespace fuzz_check
