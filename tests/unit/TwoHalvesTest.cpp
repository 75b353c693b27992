#include <gtest/gtest.h>

#include <functional>
#include <optional>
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
    bool split;
    bool no_second_thread;
    bool second_half_on_its_own_thread;
};

void PrintTo(const TwoHalvesRun& row, std::ostream* os) { *os << row.name; }

class RunInTwoHalvesRuns : public ::testing::TestWithParam<TwoHalvesRun> {};

TEST_P(RunInTwoHalvesRuns, BothHalvesToTheirEnds) {
    const TwoHalvesRun& row = GetParam();
    std::optional<TNoSecondThread> no_thread;
    if (row.no_second_thread) no_thread.emplace();
    std::thread::id first_thread;
    std::thread::id second_thread;
    RunInTwoHalves(
        row.split, [&first_thread] { first_thread = std::this_thread::get_id(); },
        [&second_thread] { second_thread = std::this_thread::get_id(); });
    EXPECT_EQ(first_thread, std::this_thread::get_id());
    EXPECT_EQ(second_thread != std::this_thread::get_id(), row.second_half_on_its_own_thread);
    EXPECT_NE(second_thread, std::thread::id());
}

INSTANTIATE_TEST_SUITE_P(Ways, RunInTwoHalvesRuns,
                         ::testing::Values(TwoHalvesRun{"Split", true, false, true},
                                           TwoHalvesRun{"NotSplit", false, false, false},
                                           TwoHalvesRun{"SplitWithoutASecondThread", true, true, false}),
                         test_support::RowName());

// Whichever way the halves ran, the first half's error comes first, and a half that raises does
// not keep the other from its end when they run at once.
TEST(RunInTwoHalves, RaisesTheFirstHalfsErrorFirst) {
    const auto raise = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    const auto nothing = [] {};
    const auto error_of = [](bool split, const std::function<void()>& first, const std::function<void()>& second) {
        try {
            RunInTwoHalves(split, first, second);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    for (const bool no_second_thread : {false, true}) {
        std::optional<TNoSecondThread> no_thread;
        if (no_second_thread) no_thread.emplace();
        for (const bool split : {false, true}) {
            SCOPED_TRACE(std::string(split ? "split" : "not split") + (no_second_thread ? ", no second thread" : ""));
            EXPECT_EQ(error_of(split, raise("first"), raise("second")), "first");
            EXPECT_EQ(error_of(split, raise("first"), nothing), "first");
            EXPECT_EQ(error_of(split, nothing, raise("second")), "second");
            EXPECT_EQ(error_of(split, nothing, nothing), "no error");
        }
    }
    bool second_ended = false;
    EXPECT_THROW(RunInTwoHalves(true, raise("first"), [&second_ended] { second_ended = true; }), std::runtime_error);
    EXPECT_TRUE(second_ended);
}

TEST(WorthTwoHalves, SmallWorkOnlyWhileEveryJobIsSplit) {
    EXPECT_FALSE(WorthTwoHalves(1));
    const TSplitEveryJob split;
    EXPECT_TRUE(WorthTwoHalves(1));
    EXPECT_TRUE(WorthTwoHalves(0, 100));
}

}  // namespace
}  // namespace polinom
