// Writing the terms of a polynomial, in the format of component/TermFormat.h, into room sized
// by component/PolinomTextSize.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "component/DigitWriting.h"
#include "component/PolinomTextSize.h"
#include "component/PowerSuffix.h"

namespace polinom {

// Writes the terms of a polynomial in order, as many at a time as the room given holds. The "+"
// of a first term is kept, so [0, 0, 4] reads "+4*(x^2)", and an all-zero polynomial writes
// nothing. The coefficients: a std::span of them, or a TCoefficientSum; what is read is size(),
// c[i] and, to split a line in halves, first(count).
template <typename TCoefficientList>
class TTermWriter {
public:
    using Integer = std::remove_cvref_t<decltype(std::declval<const TCoefficientList&>()[0])>;

    // Writes the terms from index first on.
    explicit TTermWriter(TCoefficientList c, std::size_t first = 0)
        : FCoefficients(c), FNext(first), FPower(std::max<std::size_t>(first, 1)) {}

    bool Done() const { return FNext >= FCoefficients.size(); }

    std::size_t WidestTerm() const { return polinom::WidestTerm<Integer>(FCoefficients.size()); }

    // Writes the next terms into [out, limit) while the widest term still fits; returns the end
    // of what it wrote. Room for one widest term is room for at least one more term.
    char* Write(char* out, char* limit) {
        // Room for the widest term, and for the suffix's whole copy after the widest coefficient.
        const auto widest = static_cast<std::ptrdiff_t>(WidestTerm() + TPowerSuffix::kRoom);
        const TCoefficientList c = FCoefficients;
        // Worked on in locals: the text written through out could, for all the compiler knows,
        // overlap the members, which would then be stored and reloaded for every term.
        std::size_t next = FNext;
        TPowerSuffix power = FPower;
        if (next == 0 && !c.empty() && limit - out >= widest) {
            if (c[0] != 0) out = WriteCoefficient(out, limit, c[0]);
            next = 1;
        }
        for (; next < c.size() && limit - out >= widest; ++next, power.Next()) {
            const Integer value = c[next];
            char* const term_end = power.CopyTo(WriteSignedCoefficient(out, limit, value));
            // Fast path: branch-free filtering (write every element, advance only past those kept),
            // pinned by AppendPolinomLine.LongLineReadsAsWrittenInOneGo against the reference text.
            // A zero's term is written as any other and then taken back, which costs less than a
            // branch that about a tenth of the coefficients, anywhere, take.
            out = value == 0 ? out : term_end;
        }
        FNext = next;
        FPower = power;
        return out;
    }

private:
    TCoefficientList FCoefficients;
    std::size_t FNext = 0;
    TPowerSuffix FPower;  // the suffix of FNext's term, for FNext >= 1
};

// Writes the terms of c from index first on into out, which holds exactly TermsSize(c, first)
// bytes. They go straight into out while the room left holds the writer's widest step; the last
// few go through a small buffer, since the writer stores whole words past a term's end.
template <typename TCoefficientList>
void WriteTermsInPlace(const TCoefficientList& c, std::size_t first, std::span<char> out) {
    TTermWriter<TCoefficientList> terms(c, first);
    char* at = terms.Write(out.data(), out.data() + out.size());
    char* const end = out.data() + out.size();
    std::array<char, 256> tail{};  // room for several of the widest steps, each under 80 bytes
    while (!terms.Done()) {
        char* const tail_end = terms.Write(tail.data(), tail.data() + tail.size());
        if (tail_end - tail.data() > end - at) throw std::length_error("terms longer than their room");
        at = std::copy(tail.data(), tail_end, at);
    }
    if (at != end) throw std::length_error("terms shorter than their room");
}

}  // namespace polinom
