// The two readings of a coefficient line against each other and against the reference model: the
// fast one, which takes the common tokens several bytes at a time, and the exact one, which
// converts every token with StrToInt, give the model's coefficients, or all three fail, the two
// readings with the same message. The first byte is the delimiter, any byte at all; the rest is
// the line, read alone and again between tokens long enough for the word-at-a-time reading.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ReferenceModel.h"
#include "component/ParseCoefficients.h"
#include "polinom/platform/SysUtils.h"

namespace {

using fuzz_check::Escaped;
using fuzz_check::Fail;

// The coefficients, as the model gives them, or the error's message.
struct TOutcome {
    std::optional<std::vector<std::int32_t>> Coefficients;
    std::string Error;

    std::string Describe() const {
        if (!Coefficients) return "failure '" + Escaped(Error) + "'";
        std::string text = "[";
        for (const std::int32_t value : *Coefficients) text += std::to_string(value) + " ";
        return text + "]";
    }
};

TOutcome Outcome(polinom::TCoefficients (*parse)(std::string_view, char), std::string_view line, char delimiter) {
    try {
        const polinom::TCoefficients coefficients = parse(line, delimiter);
        return {std::vector<std::int32_t>(coefficients.begin(), coefficients.end()), ""};
    } catch (const polinom::EConvertError& error) {
        return {std::nullopt, error.what()};
    }
}

void CheckReadings(std::string_view line, char delimiter) {
    const std::optional<std::vector<std::int32_t>> expected = reference_model::ParseLine(line, delimiter);
    const TOutcome fast = Outcome(polinom::ParseCoefficients, line, delimiter);
    const TOutcome exact = Outcome(polinom::ParseCoefficientsExactly, line, delimiter);
    if (exact.Coefficients != expected || fast.Coefficients != exact.Coefficients || fast.Error != exact.Error) {
        Fail("parse of '" + Escaped(line) + "' at '" + Escaped(std::string_view(&delimiter, 1)) + "': model " +
             TOutcome{expected, ""}.Describe() + ", exact " + exact.Describe() + ", fast " + fast.Describe());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const char delimiter = input[0];
    const std::string_view line = input.substr(1);
    CheckReadings(line, delimiter);
    // Common tokens on both sides, more than a block of them, so that the line's own tokens are met
    // by the fast reading in the middle of a run of them.
    std::string padding;
    while (padding.size() < 80) padding += "-1234567" + std::string(1, delimiter) + "765" + delimiter;
    const std::string between = padding + std::string(line) + delimiter + padding + "1";
    CheckReadings(between, delimiter);
    return 0;
}
