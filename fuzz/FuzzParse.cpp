// The conversion and the coefficient parse against the reference model: the same values, or
// both failing, on every input. The first byte picks the delimiter; the rest is the line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "ReferenceModel.h"
#include "component/ParseCoefficients.h"
#include "polinom/platform/SysUtils.h"

namespace {

using fuzz_check::Escaped;
using fuzz_check::Fail;

std::string Describe(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : std::string("failure");
}

std::string Describe(const std::optional<polinom::TCoefficients>& values) {
    if (!values) return "failure";
    std::string text = "[";
    for (const std::int32_t value : *values) text += std::to_string(value) + " ";
    return text + "]";
}

// Both entry points of the conversion agree with the model on text.
void CheckConversion(std::string_view text) {
    const std::optional<std::int32_t> expected = reference_model::ConvertInteger(text);

    std::int32_t tried = 0;
    std::optional<std::int32_t> from_try;
    if (polinom::TryStrToInt(text, tried)) from_try = tried;

    std::optional<std::int32_t> from_raising;
    try {
        from_raising = polinom::StrToInt(text);
    } catch (const polinom::EConvertError&) {
        from_raising = std::nullopt;
    }

    if (from_try != expected || from_raising != expected) {
        Fail("conversion of '" + Escaped(text) + "': model " + Describe(expected) + ", TryStrToInt " +
             Describe(from_try) + ", StrToInt " + Describe(from_raising));
    }
}

void CheckParse(std::string_view line, char delimiter) {
    for (const auto& token : reference_model::SplitTokens(line, delimiter)) CheckConversion(token.Text);

    const auto model = reference_model::ParseLine(line, delimiter);
    std::optional<polinom::TCoefficients> expected;
    if (model) expected.emplace(model->begin(), model->end());
    std::optional<polinom::TCoefficients> parsed;
    try {
        parsed = polinom::ParseCoefficients(line, delimiter);
    } catch (const polinom::EConvertError&) {
        parsed = std::nullopt;
    }
    if (parsed != expected) {
        Fail("parse of '" + Escaped(line) + "' at '" + Escaped(std::string_view(&delimiter, 1)) + "': model " +
             Describe(expected) + ", ParseCoefficients " + Describe(parsed));
    }
}

// One of the four delimiters a TPolinom admits: the byte itself when it is one, so that a seed
// reads as the delimiter followed by the line, and otherwise one picked by its value.
char DelimiterOf(char selector) {
    static constexpr std::string_view kDelimiters = " ,.;";
    if (kDelimiters.find(selector) != std::string_view::npos) return selector;
    return kDelimiters[static_cast<unsigned char>(selector) % kDelimiters.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckConversion(input);
    if (input.empty()) return 0;
    CheckParse(input.substr(1), DelimiterOf(input[0]));
    return 0;
}
