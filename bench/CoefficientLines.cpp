#include "CoefficientLines.h"

namespace polinom::bench {
namespace {

// SplitMix64: a tiny generator whose output is fixed by its definition, unlike the standard
// library's distributions, which may differ between library versions.
class TSplitMix64 {
public:
    explicit TSplitMix64(std::uint64_t seed) : FState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15U);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1) with 53 bits.
    double NextUnit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t FState;
};

constexpr std::int32_t kLargest = 999999;
constexpr double kZeroShare = 0.1;

// A non-zero value, uniform over [-999999, -1] and [1, 999999]. The modulo's bias over 2^64
// is below 1e-13, far under anything a timing can see.
std::int32_t NonZeroValue(TSplitMix64& random) {
    constexpr std::uint64_t kChoices = 2 * static_cast<std::uint64_t>(kLargest);
    const auto drawn = static_cast<std::int32_t>(random.Next() % kChoices) - kLargest;
    return drawn >= 0 ? drawn + 1 : drawn;
}

}  // namespace

TCoefficientLine RandomCoefficientLine(std::size_t count, std::uint64_t seed) {
    TSplitMix64 random(seed);
    TCoefficientLine line;
    line.Values.reserve(count);
    line.Text.reserve(count * 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t value = random.NextUnit() < kZeroShare ? 0 : NonZeroValue(random);
        line.Values.push_back(value);
        if (i > 0) line.Text += ',';
        line.Text += std::to_string(value);
    }
    return line;
}

}  // namespace polinom::bench
