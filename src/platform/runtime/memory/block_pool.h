#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace riposte::runtime {

// Memory for small objects made and dropped all the time (coroutine frames, task states, run
// tokens), recycled through free lists of 64-byte size classes (up to BlockPool::MAX_POOLED
// bytes; larger blocks go straight to the heap), so that starting tasks allocates nothing once
// the lists hold the peak number of live objects.
//
// The free lists are per thread (thread_local): they are a cache of unused memory, never state
// a World can observe, so Worlds running on one thread or on different threads share nothing
// through them. A block may be released on another thread than the one that took it; it then
// joins that thread's lists. A thread's cached blocks are freed when it ends.
namespace BlockPool {

inline constexpr std::size_t GRANULE = 64;
inline constexpr std::size_t MAX_POOLED = 4096;

// A block of at least `size` bytes, aligned for any standard type.
void* Allocate(std::size_t size);
// Returns a block from Allocate of the same `size`.
void Release(void* block, std::size_t size) noexcept;

}  // namespace BlockPool

// The standard allocator interface over BlockPool, for allocate_shared.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;

    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { BlockPool::Release(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const BlockPoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

// A shared T (made from `args`) whose control block and value come from the BlockPool.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(BlockPoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace riposte::runtime
