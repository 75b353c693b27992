#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "EachTwoHalvesWay.h"
#include "system/MemoryPages.h"

namespace polinom {
namespace {

// Fresh memory of many pages, none of them in memory until touched.
class PrepareForWritingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The advice taken is not enough: an emulator (qemu's user mode) takes it and does nothing.
        void* probe = mmap(nullptr, FPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        const bool populates =
            madvise(probe, FPage, MADV_POPULATE_WRITE) == 0 && Resident(static_cast<char*>(probe), FPage) == "R";
        munmap(probe, FPage);
        if (!populates)
            GTEST_SKIP() << "this system does not populate pages for writing (a kernel before Linux 5.14, an emulator)";
    }

    // Which of the size bytes' pages from begin are in memory.
    std::string Resident(const char* begin, std::size_t size) const {
        std::string resident(size / FPage, '\0');
        EXPECT_EQ(mincore(const_cast<char*>(begin), size, reinterpret_cast<unsigned char*>(resident.data())), 0);
        for (char& page : resident) page = (page & 1) != 0 ? 'R' : '-';
        return resident;
    }

    const std::size_t FPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
};

// Each way the work is split (the program's own, two threads, one thread for both halves), every
// page of the range is in memory afterwards, those wholly outside it are not, and what the memory
// held reads back unchanged: the bytes written before, on the pages the range shares with them,
// and the zeros of the untouched pages.
TEST_F(PrepareForWritingTest, MakesTheRangesPagesReadyAndKeepsWhatTheyHold) {
    // Past the least range shared by two threads, and an odd count of pages, so that the halves
    // differ.
    const std::size_t pages = 2049;
    EachTwoHalvesWay([&](const TTwoHalves& halves) {
        const std::size_t size = (pages + 2) * FPage;
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        char* const all = static_cast<char*>(memory);
        // The range starts 100 bytes into the second page and ends 100 bytes short of the last but
        // one's end; the first and the last page lie outside.
        char* const begin = all + FPage + 100;
        const std::size_t length = pages * FPage - 200;
        std::memset(begin - 100, 'a', 100);
        std::memset(begin, 'b', 50);
        std::memset(begin + length - 50, 'c', 50);
        PrepareForWriting(begin, length, halves);
        EXPECT_EQ(Resident(all, size), "-" + std::string(pages, 'R') + "-");
        EXPECT_EQ(std::string(begin - 100, 150), std::string(100, 'a') + std::string(50, 'b'));
        EXPECT_EQ(std::string(begin + length - 50, 50), std::string(50, 'c'));
        EXPECT_EQ(std::string(begin + 50, length - 100), std::string(length - 100, '\0'));
        munmap(memory, size);
    });
}

}  // namespace
}  // namespace polinom
