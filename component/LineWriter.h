// Writing a polynomial's line, its caption and its terms, into a text such as the memo's.
#pragma once

#include <cstddef>
#include <future>
#include <span>
#include <string_view>

#include "component/PolinomTextSize.h"
#include "component/TermWriter.h"
#include "platform/SecondThread.h"

namespace polinom {

// Appends caption, a blank and the terms to text, which offers AppendText(std::string_view) and
// AppendInPlace(size, fill(std::span<char>)) as the memo does. The terms are sized first and
// written in place; a long line in two halves at once, each into its own part of the room.
template <typename TCoefficientList, typename TText>
void WritePolinomLine(const TCoefficientList& c, std::string_view caption, TText& text) {
    text.AppendText(caption);
    text.AppendText(std::string_view(" "));
    if (!WorthASecondThread(c.size())) {
        text.AppendInPlace(TermsSize(c), [c](std::span<char> out) { WriteTermsInPlace(c, 0, out); });
        return;
    }
    const std::size_t middle = c.size() / 2;
    auto second_size = std::async(std::launch::async, [c, middle] { return TermsSize(c, middle); });
    const std::size_t first_size = TermsSize(c.first(middle));
    text.AppendInPlace(first_size + second_size.get(), [c, middle, first_size](std::span<char> out) {
        auto second_half = std::async(std::launch::async, [c, middle, out, first_size] {
            WriteTermsInPlace(c, middle, out.subspan(first_size));
        });
        WriteTermsInPlace(c.first(middle), 0, out.first(first_size));
        second_half.get();
    });
}

}  // namespace polinom
