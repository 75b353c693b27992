// An assertion for long texts: where two texts of megabytes differ, it names the first differing
// offset and shows a few bytes around it in each, rather than printing both whole or only
// "false".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace polinom::test_support {

namespace same_text_detail {

constexpr std::size_t kBytesAround = 16;

// The bytes of text around offset, escaped so that line breaks and code page 1251 letters show.
inline std::string Around(std::string_view text, std::size_t offset) {
    const std::size_t begin = offset - std::min(offset, kBytesAround);
    const std::size_t end = std::min(text.size(), offset + kBytesAround);
    std::ostringstream out;
    out << '[' << begin << ", " << end << ") \"";
    for (std::size_t i = begin; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (i == offset) out << "<<";
        if (byte == '\r') {
            out << "\\r";
        } else if (byte == '\n') {
            out << "\\n";
        } else if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
            constexpr char kHex[] = "0123456789ABCDEF";
            out << "\\x" << kHex[byte >> 4] << kHex[byte & 0xF];
        } else {
            out << static_cast<char>(byte);
        }
    }
    if (offset >= end) out << "<<";
    out << '"';
    return out.str();
}

}  // namespace same_text_detail

// Where actual and expected first differ, with a few bytes of each around that offset, or empty
// when they are the same.
inline std::string FirstDifference(std::string_view actual, std::string_view expected) {
    if (actual == expected) return {};
    const std::size_t common = std::min(actual.size(), expected.size());
    const std::size_t offset = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(common), expected.begin()).first -
        actual.begin());
    std::ostringstream out;
    out << "first differs at offset " << offset << " (" << actual.size() << " bytes against " << expected.size()
        << " expected); the offset is marked <<\n  actual:   " << same_text_detail::Around(actual, offset)
        << "\n  expected: " << same_text_detail::Around(expected, offset);
    return out.str();
}

// For EXPECT_PRED_FORMAT2: fails with FirstDifference's report, and never prints the texts
// whole, which for texts of megabytes would bury the report.
inline ::testing::AssertionResult SameText(const char* actual_expression, const char* expected_expression,
                                           std::string_view actual, std::string_view expected) {
    const std::string difference = FirstDifference(actual, expected);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual_expression << " is not " << expected_expression << ": "
                                         << difference;
}

}  // namespace polinom::test_support

// Expects two texts, of any length, to be the same; on failure reports where they first differ.
#define EXPECT_SAME_TEXT(actual, expected) EXPECT_PRED_FORMAT2(::polinom::test_support::SameText, actual, expected)
