#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "system/HugePageAllocator.h"
#include "system/HugePages.h"
#include "tests/support/HugePageAdvice.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

using test_support::HugePageAdvice;

constexpr std::size_t kFixturePages = 4;

// A buffer at an offset into fresh memory of four whole huge pages, and which of them the advice
// must mark.
struct AdviceRow {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::vector<bool> advised;
};

void PrintTo(const AdviceRow& row, std::ostream* os) { *os << row.name; }

class AdviseHugePagesRows : public ::testing::TestWithParam<AdviceRow> {
protected:
    void SetUp() override {
        if (const std::string reason = test_support::WhyNoHugePages(); !reason.empty()) GTEST_SKIP() << reason;
        // One huge page more than needed, so that a whole-page start lies within.
        const std::size_t mapped = (kFixturePages + 1) * kHugePageSize;
        void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        FMapped = static_cast<char*>(memory);
        FMappedSize = mapped;
        const auto address = reinterpret_cast<std::uintptr_t>(FMapped);
        FPages = FMapped + ((address + kHugePageSize - 1) / kHugePageSize * kHugePageSize - address);
    }
    void TearDown() override {
        if (FMapped != nullptr) munmap(FMapped, FMappedSize);
    }

    char* FMapped = nullptr;
    std::size_t FMappedSize = 0;
    char* FPages = nullptr;
};

TEST_P(AdviseHugePagesRows, MarksTheWholeHugePagesOfTheBufferOnly) {
    const AdviceRow& row = GetParam();
    AdviseHugePages(FPages + row.offset, row.size);
    EXPECT_EQ(HugePageAdvice(FPages, kFixturePages * kHugePageSize), row.advised);
}

constexpr std::size_t kSmallPage = 4096;

INSTANTIATE_TEST_SUITE_P(
    Buffers, AdviseHugePagesRows,
    ::testing::Values(
        AdviceRow{"ExactlyTheLeastOnAHugePage", 0, kLeastHugePageBuffer, {true, false, false, false}},
        AdviceRow{"OneByteShortOfTheLeast", 0, kLeastHugePageBuffer - 1, {false, false, false, false}},
        AdviceRow{"TheLeastAcrossTwoHugePages", kSmallPage, kLeastHugePageBuffer, {false, false, false, false}},
        AdviceRow{"UnalignedStartLeavesItsFirstHugePage", kSmallPage, 3 * kHugePageSize, {false, true, true, false}},
        AdviceRow{"UnalignedEndLeavesItsLastHugePage",
                  kHugePageSize,
                  2 * kHugePageSize + kSmallPage,
                  {false, true, true, false}},
        AdviceRow{"EveryHugePageOfALargeBuffer", 0, kFixturePages* kHugePageSize, {true, true, true, true}}),
    test_support::RowName());

// A buffer reserved through the one path is advised for the room it takes anew, and what it held
// before stays.
TEST(ReserveWithHugePages, NewBufferIsAdvisedAndKeepsItsContent) {
    if (const std::string reason = test_support::WhyNoHugePages(); !reason.empty()) GTEST_SKIP() << reason;
    std::string text = "kept";
    ReserveWithHugePages(text, 3 * kHugePageSize);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(test_support::EveryHugePageAdvised(text.data(), text.capacity()));

    std::vector<int> numbers{1, 2, 3};
    ReserveWithHugePages(numbers, 3 * kHugePageSize / sizeof(int));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(test_support::EveryHugePageAdvised(numbers.data(), numbers.capacity() * sizeof(int)));
}

// Wherever the allocator places a large room, what was asked for ends at or before the room's last
// 2 MB boundary: no byte written within it falls past that boundary, where only small pages can be.
// A room smaller than the least advised takes no more than asked.
TEST(ReserveWithHugePages, AskedRoomEndsWithinTheWholeHugePages) {
    const auto last_boundary = [](const void* data, std::size_t bytes) {
        return (reinterpret_cast<std::uintptr_t>(data) + bytes) / kHugePageSize * kHugePageSize;
    };
    for (const std::size_t asked : {kLeastHugePageBuffer, kLeastHugePageBuffer + 1, 3 * kHugePageSize + 4099}) {
        SCOPED_TRACE(asked);
        std::string text;
        ReserveWithHugePages(text, asked);
        EXPECT_GE(last_boundary(text.data(), text.capacity()), reinterpret_cast<std::uintptr_t>(text.data()) + asked);
        std::vector<std::int32_t> numbers;
        ReserveWithHugePages(numbers, asked / sizeof(std::int32_t));
        EXPECT_GE(
            last_boundary(numbers.data(), numbers.capacity() * sizeof(std::int32_t)),
            reinterpret_cast<std::uintptr_t>(numbers.data()) + asked / sizeof(std::int32_t) * sizeof(std::int32_t));
    }
    std::string small;
    ReserveWithHugePages(small, kLeastHugePageBuffer - 1);
    EXPECT_LT(small.capacity(), kLeastHugePageBuffer + kHugePageSize / 2);
}

// A large array's block starts on a 2 MB boundary, so that each of its pages, the first and the
// last included, can be a huge one, and all of them are advised; a small one is the ordinary
// allocator's. What is stored reads back either way, across a reallocation.
TEST(HugePageAllocator, LargeBlockTakesWholeAdvisedHugePages) {
    if (const std::string reason = test_support::WhyNoHugePages(); !reason.empty()) GTEST_SKIP() << reason;
    using TNumbers = std::vector<std::int32_t, THugePageAllocator<std::int32_t>>;
    TNumbers numbers{1, 2, 3};
    numbers.reserve(kLeastHugePageBuffer / sizeof(std::int32_t) + 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(numbers.data()) % kHugePageSize, 0U);
    EXPECT_TRUE(test_support::EveryHugePageAdvised(numbers.data(), 2 * kHugePageSize));
    numbers.resize(numbers.capacity(), 7);
    numbers.reserve(3 * numbers.capacity());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(numbers.data()) % kHugePageSize, 0U);
    EXPECT_EQ(numbers[0] + numbers[1] + numbers[2], 6);
    EXPECT_EQ(numbers.back(), 7);
}

}  // namespace
}  // namespace polinom
