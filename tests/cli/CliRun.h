// Runs the built polinom-cli and spells out the texts it is expected to print.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ProcessRunner.h"
#include "tests/support/ReferenceText.h"
#include "tests/support/RowName.h"

namespace polinom::testing {

inline TProcessResult RunCli(std::vector<std::string> arguments, std::string standard_input = {},
                             TOutputTarget output = TOutputTarget::Captured) {
    TProcessRequest request;
    request.Arguments = std::move(arguments);
    request.StandardInput = std::move(standard_input);
    request.Output = output;
    return RunProcess(POLINOM_CLI_PATH, request);
}

// The memo's three blocks as polinom-cli prints them: UTF-8, LF line ends, an empty line after each.
inline std::string PrintedResult(std::string_view first, std::string_view second, std::string_view sum) {
    return "Полином 1: " + std::string(first) + "\n\nПолином 2: " + std::string(second) +
           "\n\nРезультат:  " + std::string(sum) + "\n\n";
}

// The example: the lines 1,2,3 and 4,5,6.
inline std::string ExampleResult() {
    return PrintedResult("1+2*(x^1)+3*(x^2)", "4+5*(x^1)+6*(x^2)", "5+7*(x^1)+9*(x^2)");
}

// Each message of the component on its line, as --trace writes them.
inline std::string MessageLines(const std::vector<std::string>& messages) {
    std::string lines;
    for (const std::string& message : messages) lines += message + "\n";
    return lines;
}

// The five messages of the component's construction: its own, then the first recompute's four
// over the default line.
inline std::vector<std::string> ConstructionMessages() {
    return {"Constustor", "Addition", "Input polinoms here\\r\\n", "", ""};
}

// What polinom-cli says, after the component's messages, when it was given three lines.
inline constexpr std::string_view kThreeLinesNote = "polinom-cli: 3 lines given; only the first two are used";

// Two lines of count coefficients each, 1, 1, 2, ... and -3, -1, -2, ..., given on standard input,
// and the result polinom-cli prints for them: every term of the sum but the constant cancels.
// Output is the result as printed, RawOutput the memo's own text as the reference writes it.
struct CancellingLines {
    std::string Input;
    std::string Output;
    std::string RawOutput;
};

inline CancellingLines CancellingLinesOf(int count) {
    std::vector<std::int32_t> first_coefficients{1};
    std::vector<std::int32_t> second_coefficients{-3};
    std::string first = "1";
    std::string second = "-3";
    std::string first_terms = "1";
    std::string second_terms = "-3";
    for (int i = 1; i < count; ++i) {
        const std::string power = std::to_string(i);
        first.append(",").append(power);
        second.append(",-").append(power);
        first_terms.append("+").append(power).append("*(x^").append(power).append(")");
        second_terms.append("-").append(power).append("*(x^").append(power).append(")");
        first_coefficients.push_back(i);
        second_coefficients.push_back(-i);
    }
    return {first + "\n" + second + "\n", PrintedResult(first_terms, second_terms, "-2"),
            test_support::ReferenceMemoText(first_coefficients, second_coefficients)};
}

inline std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace polinom::testing
