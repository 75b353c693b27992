// The sum of two coefficient lists, term by term and exact.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

#include "component/CoefficientSum.h"
#include "component/Coefficients.h"
#include "tests/support/ReferenceText.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

using test_support::TWideCoefficients;

struct SummedPair {
    const char* name;
    TCoefficients first;
    TCoefficients second;
    TWideCoefficients expected;
};

void PrintTo(const SummedPair& row, std::ostream* os) {
    *os << ::testing::PrintToString(row.first) << " + " << ::testing::PrintToString(row.second);
}

TWideCoefficients Stored(const TCoefficientSum& sum) {
    TWideCoefficients stored;
    for (std::size_t i = 0; i < sum.size(); ++i) stored.push_back(sum[i]);
    return stored;
}

class CoefficientSumAdds : public ::testing::TestWithParam<SummedPair> {};

// Its first terms too, as a line's halves read them.
TEST_P(CoefficientSumAdds, TermByTermToTheLongerLength) {
    const SummedPair& row = GetParam();
    const TCoefficientSum sum(row.first, row.second);
    EXPECT_EQ(Stored(sum), row.expected);
    for (std::size_t count = 0; count <= row.expected.size(); ++count) {
        EXPECT_EQ(Stored(sum.first(count)), TWideCoefficients(row.expected.begin(), row.expected.begin() + count))
            << count;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sums, CoefficientSumAdds,
    ::testing::Values(SummedPair{"SameLength", {1, 2, 3}, {4, 5, 6}, {5, 7, 9}},
                      SummedPair{"FirstLonger", {1, 2, 3}, {4, 5}, {5, 7, 3}},
                      SummedPair{"SecondLonger", {4}, {1, 2, 3}, {5, 2, 3}},
                      SummedPair{"CancellingKeepsHighOrderZeros", {1, -2}, {-1, 2}, {0, 0}},
                      SummedPair{"PastThirtyTwoBitMaximumIsExact", {2147483647}, {1}, {2147483648}},
                      SummedPair{"PastThirtyTwoBitMinimumIsExact", {-2147483647 - 1}, {-1}, {-2147483649}},
                      SummedPair{"BothLimitsDoubled",
                                 {-2147483647 - 1, 2147483647},
                                 {-2147483647 - 1, 2147483647},
                                 {-4294967296, 4294967294}}),
    test_support::RowName());

}  // namespace
}  // namespace polinom
