#pragma once
// Counts the heap allocations of a benchmark executable by replacing the global operator new
// and delete. Include this header in exactly one source file of the executable: it defines the
// replacements, which a program may define only once.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace riposte::bench {

// Allocations made so far by the executable (through operator new and CountedAllocate).
inline std::atomic<std::int64_t> g_Allocations{0};

// Allocates `size` bytes with malloc and counts it; for allocator hooks of other libraries.
inline void* CountedAllocate(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

// The number of allocations so far.
inline std::int64_t AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }

}  // namespace riposte::bench

// Out of line, so that the compiler never pairs an inlined allocation with the wrong release.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = riposte::bench::CountedAllocate(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    riposte::bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
