// Writing a polynomial's line, its caption and its terms, into a text such as the memo's.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "component/PolinomTextSize.h"
#include "component/TermWriter.h"
#include "system/TwoHalves.h"

namespace polinom {

// The size of a line's terms, known before they are written, and how they are written: a long
// line in two halves at once (as Halves runs them), the terms before Middle into the first
// FirstHalf bytes of the room and the rest after them.
struct TTermsLayout {
    bool Split = false;
    std::size_t Middle = 0;
    std::size_t FirstHalf = 0;
    std::size_t SecondHalf = 0;
    TTwoHalves Halves;

    std::size_t Size() const { return AddSizes(FirstHalf, SecondHalf); }
};

// Sizes the terms of c, a long line's two halves at once as halves decides.
template <typename TCoefficientList>
TTermsLayout LayOutTerms(const TCoefficientList& c, const TTwoHalves& halves = {}) {
    TTermsLayout layout;
    layout.Halves = halves;
    layout.Split = halves.Worth(c.size());
    // Not split, the first half is the whole line.
    layout.Middle = layout.Split ? c.size() / 2 : c.size();
    halves.Run(
        layout.Split, [&c, &layout] { layout.FirstHalf = TermsSize(c.first(layout.Middle)); },
        [&c, &layout] { layout.SecondHalf = TermsSize(c, layout.Middle); });
    return layout;
}

// Appends caption, a blank and the terms of c, laid out by LayOutTerms(c), to text, which offers
// AppendText(std::string_view) and AppendInPlace(size, fill(std::span<char>)) as the memo does.
// The terms are written in place, each half into its own part of the room.
template <typename TCoefficientList, typename TText>
void WritePolinomLine(const TCoefficientList& c, std::string_view caption, const TTermsLayout& layout, TText& text) {
    text.AppendText(caption);
    text.AppendText(std::string_view(" "));
    text.AppendInPlace(layout.Size(), [&c, &layout](std::span<char> out) {
        layout.Halves.Run(
            layout.Split, [&] { WriteTermsInPlace(c.first(layout.Middle), 0, out.first(layout.FirstHalf)); },
            [&] { WriteTermsInPlace(c, layout.Middle, out.subspan(layout.FirstHalf)); });
    });
}

// The same, laid out on the way.
template <typename TCoefficientList, typename TText>
void WritePolinomLine(const TCoefficientList& c, std::string_view caption, TText& text, const TTwoHalves& halves = {}) {
    WritePolinomLine(c, caption, LayOutTerms(c, halves), text);
}

}  // namespace polinom
