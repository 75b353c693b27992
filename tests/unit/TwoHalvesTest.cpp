#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "system/TwoHalves.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

struct TwoHalvesRun {
    const char* name;
    TTwoHalves halves;
    bool split;
    bool second_half_on_its_own_thread;
};

void PrintTo(const TwoHalvesRun& row, std::ostream* os) { *os << row.name; }

class TwoHalvesRuns : public ::testing::TestWithParam<TwoHalvesRun> {};

TEST_P(TwoHalvesRuns, BothHalvesToTheirEnds) {
    const TwoHalvesRun& row = GetParam();
    std::thread::id first_thread;
    std::thread::id second_thread;
    row.halves.Run(
        row.split, [&first_thread] { first_thread = std::this_thread::get_id(); },
        [&second_thread] { second_thread = std::this_thread::get_id(); });
    EXPECT_EQ(first_thread, std::this_thread::get_id());
    EXPECT_EQ(second_thread != std::this_thread::get_id(), row.second_half_on_its_own_thread);
    EXPECT_NE(second_thread, std::thread::id());
}

INSTANTIATE_TEST_SUITE_P(Ways, TwoHalvesRuns,
                         ::testing::Values(TwoHalvesRun{"Split", TTwoHalves(), true, true},
                                           TwoHalvesRun{"NotSplit", TTwoHalves(), false, false},
                                           TwoHalvesRun{"SplitEveryJobSplit", TTwoHalves::EveryJobSplit(), true, true},
                                           TwoHalvesRun{"SplitWithoutASecondThread",
                                                        TTwoHalves::EveryJobSplitWithoutASecondThread(), true, false},
                                           TwoHalvesRun{"NotSplitWithoutASecondThread",
                                                        TTwoHalves::EveryJobSplitWithoutASecondThread(), false, false}),
                         test_support::RowName());

// Whichever way the halves ran, the first half's error comes first, and a half that raises does
// not keep the other from its end when they run at once.
TEST(TwoHalvesRun, RaisesTheFirstHalfsErrorFirst) {
    const auto raise = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    const auto nothing = [] {};
    const auto error_of = [](const TTwoHalves& halves, bool split, const std::function<void()>& first,
                             const std::function<void()>& second) {
        try {
            halves.Run(split, first, second);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    for (const bool no_second_thread : {false, true}) {
        const TTwoHalves halves =
            no_second_thread ? TTwoHalves::EveryJobSplitWithoutASecondThread() : TTwoHalves::EveryJobSplit();
        for (const bool split : {false, true}) {
            SCOPED_TRACE(std::string(split ? "split" : "not split") + (no_second_thread ? ", no second thread" : ""));
            EXPECT_EQ(error_of(halves, split, raise("first"), raise("second")), "first");
            EXPECT_EQ(error_of(halves, split, raise("first"), nothing), "first");
            EXPECT_EQ(error_of(halves, split, nothing, raise("second")), "second");
            EXPECT_EQ(error_of(halves, split, nothing, nothing), "no error");
        }
    }
    bool second_ended = false;
    EXPECT_THROW(TTwoHalves().Run(true, raise("first"), [&second_ended] { second_ended = true; }), std::runtime_error);
    EXPECT_TRUE(second_ended);
}

// Small work is split only by a way that splits every job; the program's way leaves it whole,
// and another way chosen for one call changes nothing for the next.
TEST(TwoHalvesWorth, SmallWorkOnlyWhereEveryJobIsSplit) {
    EXPECT_FALSE(TTwoHalves().Worth(1));
    EXPECT_TRUE(TTwoHalves::EveryJobSplit().Worth(1));
    EXPECT_TRUE(TTwoHalves::EveryJobSplitWithoutASecondThread().Worth(0, 100));
    EXPECT_FALSE(TTwoHalves().Worth(1));
}

}  // namespace
}  // namespace polinom
