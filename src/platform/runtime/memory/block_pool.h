#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

inline constexpr std::size_t CLASSES = MAX_POOLED / GRANULE;

// A block of at least `size` bytes, aligned for any standard type.
void* Allocate(std::size_t size);
// Returns a block from Allocate of the same `size`.
void Release(void* block, std::size_t size) noexcept;
// How many free blocks this thread's list of `size`'s class holds (0 beyond MAX_POOLED); walks
// the list, for diagnostics.
std::size_t FreeBlocks(std::size_t size) noexcept;

// Counts, per size class, the pooled blocks this thread took and did not give back while the
// tally lived: what a piece of work run inside it holds on to afterwards (its coroutine frames,
// task states and tokens), whose sizes only the compiler knows. Tallies nest; each counts
// everything done inside it. Made and ended on one thread, innermost first.
class Tally {
public:
    Tally() noexcept;
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    // Blocks of size class `index` (of sizes index * GRANULE + 1 ... (index + 1) * GRANULE)
    // taken and kept so far; negative when more were given back than taken.
    std::int32_t Held(std::size_t index) const { return m_Held[index]; }

private:
    friend void* Allocate(std::size_t size);
    friend void Release(void* block, std::size_t size) noexcept;

    // Adds `change` to the held count of class `index` here and in every enclosing tally.
    void Count(std::size_t index, std::int32_t change) noexcept {
        for (Tally* tally = this; tally != nullptr; tally = tally->m_Outer)
            tally->m_Held[index] += change;
    }

    Tally* m_Outer;
    std::array<std::int32_t, CLASSES> m_Held{};
};

// Blocks set aside on this thread's free lists for the runs of some repeated piece of work (a
// skill started by one character, say), so that the runs of all the reserves at once take
// nothing from the heap. Cover grows the reserve, class by class, to `runs` times what a tallied
// run held (a reserve never shrinks and holds at most 255 blocks of a class); the blocks stay
// on the lists for anyone of their class.
class Reserve {
public:
    void Cover(const Tally& run, int runs);

private:
    std::array<std::uint8_t, CLASSES> m_Blocks{};
};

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
