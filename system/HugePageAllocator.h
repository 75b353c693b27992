// An allocator for large arrays whose type is the program's own to choose: the ordinary allocator
// places a large block where it will, and the parts of it before its first and after its last 2 MB
// boundary can then only have small pages.
#pragma once

#include <cstddef>
#include <new>

#include "system/HugePages.h"

namespace polinom {

// Blocks of kLeastHugePageBuffer bytes or more start on a 2 MB boundary and take whole huge pages,
// all of them advised (AdviseHugePages) before anything is written, so that every page of the
// block can be a huge one; the last huge page's unused part is address space only. Smaller blocks
// are the ordinary allocator's. Stateless: any two compare equal.
template <typename T>
class THugePageAllocator {
public:
    using value_type = T;

    THugePageAllocator() = default;
    // Implicit, as the standard's containers need to rebind an allocator to another type.
    template <typename U>
    // cppcheck-suppress noExplicitConstructor
    constexpr THugePageAllocator(const THugePageAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T) - kHugePageSize) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLeastHugePageBuffer) return static_cast<T*>(::operator new(bytes));
        const std::size_t whole = WholeHugePages(bytes);
        void* block = ::operator new (whole, std::align_val_t{kHugePageSize});
        AdviseHugePages(block, whole);
        return static_cast<T*>(block);
    }

    // Unsized: sized deallocation is not on by default with every compiler (clang before 19).
    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < kLeastHugePageBuffer) {
            ::operator delete(block);
        } else {
            ::operator delete (block, std::align_val_t{kHugePageSize});
        }
    }

    template <typename U>
    friend constexpr bool operator==(const THugePageAllocator& /*left*/, const THugePageAllocator<U>& /*right*/) {
        return true;
    }

private:
    static constexpr std::size_t WholeHugePages(std::size_t bytes) {
        return (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    }
};

}  // namespace polinom
