#pragma once

#include <cstdint>
#include <string_view>

namespace riposte::runtime {

// 32-bit FNV-1a of the text's bytes. Stable across runs, builds and platforms, so it can key
// stance types, shot systems, ids and shader properties; usable at compile time. Callers that
// store the hash as a signed int take the same bits (static_cast<std::int32_t>).
constexpr std::uint32_t StringHash(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}

}  // namespace riposte::runtime
