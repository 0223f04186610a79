#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// An allocator that asks the kernel to back large arrays with huge pages. A token list of a large
// script takes some 100 MB; touched 4 KB at a time, its first load spends more time in page faults
// than in scanning. Arrays below one huge page come from the ordinary allocator.
template <class T>
class LargePageAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kHugePageBytes) return std::allocator<T>().allocate(count);
        const std::size_t rounded = (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
        void* memory = std::aligned_alloc(kHugePageBytes, rounded);
        if (!memory) throw std::bad_alloc();
        // Only advice: without huge pages the memory works the same.
        ::madvise(memory, rounded, MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count) {
        if (count * sizeof(T) < kHugePageBytes) return std::allocator<T>().deallocate(memory, count);
        std::free(memory);
    }

    template <class U>
    bool operator==(const LargePageAllocator<U>&) const {
        return true;
    }
};
