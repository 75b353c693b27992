#include "BenchData.h"

#include <cstdint>
#include <map>
#include <memory>

#include "CoefficientLines.h"
#include "tests/support/ReferenceText.h"

namespace polinom::bench {

const TWindowBenchData& WindowBenchData(std::size_t count) {
    // The seeds of the recompute benchmark: both time the same lines.
    static std::map<std::size_t, std::unique_ptr<TWindowBenchData>> made;
    auto& data = made[count];
    if (data == nullptr) {
        const TCoefficientLine first = RandomCoefficientLine(count, 42);
        const TCoefficientLine second = RandomCoefficientLine(count, 43);
        data = std::make_unique<TWindowBenchData>(
            TWindowBenchData{first.Text, second.Text, test_support::ReferenceMemoText(first.Values, second.Values)});
    }
    return *data;
}

void TermCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("N");
    for (const std::int64_t count : {1'000, 10'000, 100'000, 1'000'000}) benchmark->Arg(count);
}

}  // namespace polinom::bench
