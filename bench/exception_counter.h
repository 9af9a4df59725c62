#pragma once
// Counts the exceptions a benchmark executable throws. Each throw takes a malloc in the C++
// runtime (__cxa_allocate_exception) that a counting operator new does not see, so a per-frame
// path that throws allocates although allocation_counter.h counts nothing. Include this header
// in exactly one source file of the executable: it interposes the runtime's function, counting
// each call and passing it on to the runtime's own.

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace riposte::bench {

// Exceptions allocated so far by the executable.
inline std::atomic<std::int64_t> g_Exceptions{0};

inline std::int64_t ExceptionCount() { return g_Exceptions.load(std::memory_order_relaxed); }

}  // namespace riposte::bench

extern "C" void* __cxa_allocate_exception(std::size_t size) noexcept {
    using Allocate = void* (*)(std::size_t) noexcept;
    // The runtime's own function, found once (dlsym takes a lock); never changed afterwards.
    static const auto runtime =
        reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "__cxa_allocate_exception"));
    riposte::bench::g_Exceptions.fetch_add(1, std::memory_order_relaxed);
    return runtime(size);
}
