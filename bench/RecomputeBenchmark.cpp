// The recompute of TPolinom on two long lines, beside the floor that any implementation must
// pay: reading every coefficient with std::from_chars and writing every number of the three
// result lines with std::to_chars into a buffer that is already there.
#include <benchmark/benchmark.h>

#include <charconv>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CoefficientLines.h"
#include "DiscardingPresenter.h"
#include "ExpectedText.h"
#include "polinom/UPolinom.h"
#include "polinom/platform/StringList.h"
#include "tests/support/ReferenceText.h"

namespace polinom::bench {
namespace {

constexpr std::uint64_t kFirstSeed = 42;
constexpr std::uint64_t kSecondSeed = 43;

struct TBenchmarkData {
    TCoefficientLine First;
    TCoefficientLine Second;
    std::string MemoText;
    std::string NumberDigits;
};

// Made once for each size and kept: generating a million coefficients costs more than one run.
const TBenchmarkData& DataFor(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<TBenchmarkData>> made;
    auto& data = made[count];
    if (data == nullptr) {
        data = std::make_unique<TBenchmarkData>();
        data->First = RandomCoefficientLine(count, kFirstSeed);
        data->Second = RandomCoefficientLine(count, kSecondSeed);
        data->MemoText = test_support::ReferenceMemoText(data->First.Values, data->Second.Values);
        data->NumberDigits = ExpectedNumberDigits(data->First.Values, data->Second.Values);
    }
    return *data;
}

void ReportCoefficients(benchmark::State& state, std::size_t count, std::size_t output_bytes) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * count));
    state.counters["output_bytes"] = static_cast<double>(output_bytes);
}

void AddLines(TStringList& lines, const TBenchmarkData& data) {
    lines.Add(data.First.Text);
    lines.Add(data.Second.Text);
}

// A length check costs nothing; the whole text is compared once, after the timing.
bool HasExpectedLength(benchmark::State& state, const TPolinom& polinom, const TBenchmarkData& data) {
    if (polinom.Text().size() == data.MemoText.size()) return true;
    state.SkipWithError("the memo text has the wrong length");
    return false;
}

void CheckWholeText(benchmark::State& state, const TPolinom& polinom, const TBenchmarkData& data) {
    if (polinom.Text() != data.MemoText) state.SkipWithError("the memo text differs from the expected one");
}

// Assignment after assignment to one component, as in a running window. One assignment before
// the timing lets the memo's text reach its size, as the floor writes into a buffer that is
// already there; the first assignment alone is FirstRecompute. (Not timed in the program built
// with small pages only, as Floor.)
[[maybe_unused]] void Recompute(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const TBenchmarkData& data = DataFor(count);
    TDiscardingPresenter discard;
    const TScopedMessagePresenter presenter(discard);
    TPolinom polinom(nullptr);
    TStringList lines;
    AddLines(lines, data);
    polinom.SetPolinoms(&lines);

    for (auto _ : state) {
        polinom.SetPolinoms(&lines);
        if (!HasExpectedLength(state, polinom, data)) return;
    }
    CheckWholeText(state, polinom, data);
    ReportCoefficients(state, count, polinom.Text().size());
}

// The first assignment to a new component: the memo's text grows from nothing, on memory the
// process has not touched before.
void FirstRecompute(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const TBenchmarkData& data = DataFor(count);
    TDiscardingPresenter discard;
    const TScopedMessagePresenter presenter(discard);
    TStringList lines;
    AddLines(lines, data);
    std::unique_ptr<TPolinom> polinom;

    for (auto _ : state) {
        state.PauseTiming();
        polinom = std::make_unique<TPolinom>(nullptr);  // the one before goes here, untimed
        state.ResumeTiming();
        polinom->SetPolinoms(&lines);
        if (!HasExpectedLength(state, *polinom, data)) return;
    }
    CheckWholeText(state, *polinom, data);
    ReportCoefficients(state, count, polinom->Text().size());
}

// The numbers of a comma-separated line, into storage that already has room for them.
void ReadNumbers(std::string_view line, TCoefficients& values) {
    values.clear();
    const char* cursor = line.data();
    const char* const end = line.data() + line.size();
    while (cursor < end) {
        std::int32_t value = 0;
        cursor = std::from_chars(cursor, end, value).ptr;
        values.push_back(value);
        if (cursor < end) ++cursor;  // the comma
    }
}

template <typename Integer>
char* WriteNumbers(std::span<const Integer> c, char* cursor, char* limit) {
    if (c[0] != 0) cursor = std::to_chars(cursor, limit, c[0]).ptr;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] == 0) continue;
        cursor = std::to_chars(cursor, limit, c[i]).ptr;
        cursor = std::to_chars(cursor, limit, i).ptr;
    }
    return cursor;
}

[[maybe_unused]] void Floor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const TBenchmarkData& data = DataFor(count);
    TCoefficients first;
    TCoefficients second;
    first.reserve(count);
    second.reserve(count);
    std::vector<std::int64_t> sum(count);
    std::string buffer(data.NumberDigits.size(), '\0');
    std::size_t written = 0;

    for (auto _ : state) {
        ReadNumbers(data.First.Text, first);
        ReadNumbers(data.Second.Text, second);
        for (std::size_t i = 0; i < count; ++i) sum[i] = std::int64_t{first[i]} + second[i];
        char* cursor = buffer.data();
        char* const limit = buffer.data() + buffer.size();
        cursor = WriteNumbers(std::span<const std::int32_t>(first), cursor, limit);
        cursor = WriteNumbers(std::span<const std::int32_t>(second), cursor, limit);
        cursor = WriteNumbers(std::span<const std::int64_t>(sum), cursor, limit);
        written = static_cast<std::size_t>(cursor - buffer.data());
        benchmark::ClobberMemory();
        if (written != buffer.size()) {
            state.SkipWithError("the numbers written have the wrong length");
            return;
        }
    }
    if (first != data.First.Values || second != data.Second.Values || buffer != data.NumberDigits) {
        state.SkipWithError("the numbers read or written differ from the expected ones");
    }
    ReportCoefficients(state, count, written);
}

// Both lines of equal length, as the peers' generator writes them. Long lines are worked on by
// two threads at once: the time that counts is the wall clock's, and the processor time is that
// of the whole process, both threads.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t count : {1'000, 10'000, 100'000, 1'000'000}) benchmark->Arg(count);
    benchmark->ArgName("N")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

#if defined(POLINOM_BENCH_SMALL_PAGES)
// The same where the system gives no huge pages: every buffer comes in small pages. Built with the
// advice replaced, the program times nothing else.
void FirstRecomputeHugePagesRefused(benchmark::State& state) { FirstRecompute(state); }
BENCHMARK(FirstRecomputeHugePagesRefused)->Apply(Sizes);
#else
BENCHMARK(Recompute)->Apply(Sizes);
BENCHMARK(Floor)->Apply(Sizes);
BENCHMARK(FirstRecompute)->Apply(Sizes);
#endif

}  // namespace
}  // namespace polinom::bench

BENCHMARK_MAIN();
