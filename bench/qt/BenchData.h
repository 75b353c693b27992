// The window benchmarks' input: the recompute benchmark's two fixed-seed coefficient lines and
// the memo text a correct recompute writes for them, made once for each size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace polinom::bench {

struct TWindowBenchData {
    std::string FirstLine;
    std::string SecondLine;
    std::string MemoText;  // code page 1251, CR LF
};

const TWindowBenchData& WindowBenchData(std::size_t count);

// The sizes every window benchmark runs at: N terms a line, from a thousand to a million.
void TermCounts(benchmark::internal::Benchmark* benchmark);

}  // namespace polinom::bench
