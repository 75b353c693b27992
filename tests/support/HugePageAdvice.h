// What this process's memory was advised, read where Linux shows it: /proc/self/smaps. Header
// only, for the GoogleTest suites.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "system/HugePages.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace polinom::test_support {

// For each whole huge page within [begin, begin + size), in order: whether the mapping holding
// it all carries the "hg" flag, which MADV_HUGEPAGE sets.
inline std::vector<bool> HugePageAdvice(const void* begin, std::size_t size) {
    struct TMapping {
        std::uintptr_t Start = 0;
        std::uintptr_t End = 0;
        bool Advised = false;
    };
    std::vector<TMapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        const std::size_t dash = line.find('-');
        const std::size_t blank = line.find(' ');
        if (dash != std::string::npos && blank != std::string::npos && dash < blank &&
            line.find_first_not_of("0123456789abcdef") == dash) {
            // A 32-bit process's addresses fit its std::uintptr_t; the text is read as the widest.
            mappings.push_back(
                {static_cast<std::uintptr_t>(std::stoull(line.substr(0, dash), nullptr, 16)),
                 static_cast<std::uintptr_t>(std::stoull(line.substr(dash + 1, blank - dash - 1), nullptr, 16)),
                 false});
        } else if (line.rfind("VmFlags:", 0) == 0 && !mappings.empty()) {
            std::istringstream flags(line.substr(sizeof "VmFlags:" - 1));
            for (std::string flag; flags >> flag;) mappings.back().Advised |= flag == "hg";
        }
    }
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    std::vector<bool> advice;
    for (std::uintptr_t page = (start + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
         page + kHugePageSize <= start + size; page += kHugePageSize) {
        bool advised = false;
        for (const TMapping& mapping : mappings) {
            if (mapping.Start <= page && page + kHugePageSize <= mapping.End) advised = mapping.Advised;
        }
        advice.push_back(advised);
    }
    return advice;
}

// Whether advice given here shows where HugePageAdvice reads it, and only there: a fresh mapping of
// two huge pages holds one or two whole huge pages, which must read as not advised before madvise
// and as advised after it.
inline bool AdviceShows() {
#if defined(__linux__)
    const std::size_t size = 2 * kHugePageSize;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    const std::vector<bool> before = HugePageAdvice(memory, size);
    const bool advised = madvise(memory, size, MADV_HUGEPAGE) == 0;
    const std::vector<bool> after = HugePageAdvice(memory, size);
    munmap(memory, size);
    return advised && !after.empty() && std::ranges::none_of(before, [](bool page) { return page; }) &&
           std::ranges::all_of(after, [](bool page) { return page; });
#else
    return false;
#endif
}

// Why advice given cannot be read back from /proc/self/smaps, or empty when it can. qemu-user
// shows the smaps of the emulator, whose mappings need not lie at the program's addresses and may
// carry advice of its own.
inline std::string WhyAdviceUnreadable() {
    if (AdviceShows()) return {};
    return "madvise(MADV_HUGEPAGE) does not show as given in /proc/self/smaps (an emulator, such as qemu-user)";
}

// Why this system cannot show the advice taking effect, or empty when it can: transparent huge
// pages are there and not switched off, and advice shows in /proc/self/smaps.
inline std::string WhyNoHugePages() {
#if !defined(__linux__)
    // Nor is it asked for: large pages on Windows need a privilege that ordinary users lack.
    return "huge pages are asked for on Linux only";
#else
    std::ifstream mode_file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string mode;
    if (!std::getline(mode_file, mode)) return "this kernel has no transparent huge pages";
    if (mode.find("[never]") != std::string::npos) return "transparent huge pages are switched off (\"never\")";
    return WhyAdviceUnreadable();
#endif
}

// A large buffer as the one allocation path leaves it: holding whole huge pages, each advised.
inline ::testing::AssertionResult EveryHugePageAdvised(const void* begin, std::size_t size) {
    const std::vector<bool> advice = HugePageAdvice(begin, size);
    if (advice.empty()) return ::testing::AssertionFailure() << "the buffer of " << size << " bytes holds no huge page";
    for (std::size_t i = 0; i < advice.size(); ++i) {
        if (!advice[i])
            return ::testing::AssertionFailure() << "huge page " << i << " of " << advice.size() << " not advised";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace polinom::test_support
