#pragma once

namespace riposte::runtime {

// Asks the processor to start loading the cache line at `address` for reading; a hint only,
// never a fault (any address may be given, null included). Loops over pointers to objects
// scattered on the heap call it a few elements ahead, so that an object's first line is on
// its way while the loop still works on an earlier one.
inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace riposte::runtime
