#pragma once

#include <array>
#include <cstdint>

namespace riposte::runtime {

// A seeded pseudo-random source (xoshiro128**, seeded through splitmix64). Its sequence depends
// only on the seed, never on the compiler or standard library, so a seeded run repeats exactly.
class Random {
public:
    // Starts the sequence of `seed`.
    explicit Random(std::uint64_t seed);

    // Restarts the sequence of `seed`.
    void SetSeed(std::uint64_t seed);

    // The next 32 raw bits.
    std::uint32_t NextUInt32();

    // A float uniform over [0, 1], both ends included (24-bit resolution).
    float Value();

    // An integer uniform over [minInclusive, maxExclusive), without modulo bias; minInclusive
    // when maxExclusive <= minInclusive (so Range(0, 0) is 0).
    int Range(int minInclusive, int maxExclusive);

    // A float uniform over [min, maxInclusive]; the bounds may come in either order. The result
    // is always finite: an infinite bound counts as the largest finite float of its sign, and a
    // NaN bound as the other bound (0 when both are NaN). One value is drawn either way.
    float Range(float min, float maxInclusive);

private:
    std::array<std::uint32_t, 4> m_State{};
};

}  // namespace riposte::runtime
