// An independent model of the conversion and the coefficient line, written straight from the
// rules in the plainest way, for the fuzz targets to compare the component against (the memo
// text's model is tests/support/ReferenceText.h). It shares no code with the component: a
// fault would have to be made twice, the same way, to go unseen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference_model {

// StrToInt: the value, or nothing where StrToInt raises its conversion error.
std::optional<std::int32_t> ConvertInteger(std::string_view text);

// One token of a coefficient line: the collected text (minus signs that set the flag are not
// in it) and whether a minus made it negative.
struct TToken {
    std::string Text;
    bool Negative = false;
};

// The tokens of line, collected step by step as the tokenizer does; at least one.
std::vector<TToken> SplitTokens(std::string_view line, char delimiter);

// ParseCoefficients: the coefficients, or nothing where a token does not convert.
std::optional<std::vector<std::int32_t>> ParseLine(std::string_view line, char delimiter);

}  // namespace reference_model
