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
// line in two halves at once, the terms before Middle into the first FirstHalf bytes of the room
// and the rest after them.
struct TTermsLayout {
    bool Split = false;
    std::size_t Middle = 0;
    std::size_t FirstHalf = 0;
    std::size_t SecondHalf = 0;

    std::size_t Size() const { return AddSizes(FirstHalf, SecondHalf); }
};

// Sizes the terms of c, a long line's two halves at once.
template <typename TCoefficientList>
TTermsLayout LayOutTerms(const TCoefficientList& c) {
    TTermsLayout layout;
    layout.Split = WorthTwoHalves(c.size());
    // Not split, the first half is the whole line.
    layout.Middle = layout.Split ? c.size() / 2 : c.size();
    RunInTwoHalves(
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
        RunInTwoHalves(
            layout.Split, [&] { WriteTermsInPlace(c.first(layout.Middle), 0, out.first(layout.FirstHalf)); },
            [&] { WriteTermsInPlace(c, layout.Middle, out.subspan(layout.FirstHalf)); });
    });
}

// The same, laid out on the way.
template <typename TCoefficientList, typename TText>
void WritePolinomLine(const TCoefficientList& c, std::string_view caption, TText& text) {
    WritePolinomLine(c, caption, LayOutTerms(c), text);
}

}  // namespace polinom
