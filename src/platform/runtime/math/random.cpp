#include "platform/runtime/math/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace riposte::runtime {
namespace {

// Largest value of the 24 bits a float holds exactly.
constexpr float MAX_24_BITS = 16777215.0f;

// splitmix64: spreads a seed over the full state. Its outputs come from distinct counters
// through a bijection, so two in a row are never both zero and the state is never all zero.
std::uint64_t SplitMix64(std::uint64_t& counter) {
    counter += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = counter;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

}  // namespace

Random::Random(std::uint64_t seed) { SetSeed(seed); }

void Random::SetSeed(std::uint64_t seed) {
    std::uint64_t counter = seed;
    for (std::size_t i = 0; i < m_State.size(); i += 2) {
        const std::uint64_t bits = SplitMix64(counter);
        m_State[i] = static_cast<std::uint32_t>(bits);
        m_State[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
}

std::uint32_t Random::NextUInt32() {
    const std::uint32_t result = RotateLeft(m_State[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= shifted;
    m_State[3] = RotateLeft(m_State[3], 11);
    return result;
}

float Random::Value() { return static_cast<float>(NextUInt32() >> 8) / MAX_24_BITS; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: the high half of value × span is uniform over [0, span)
    // once low halves that would over-represent some results are drawn again.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float maxInclusive) {
    const float t = Value();
    if (std::isnan(min)) min = std::isnan(maxInclusive) ? 0.0f : maxInclusive;
    if (std::isnan(maxInclusive)) maxInclusive = min;
    const float lowest = std::numeric_limits<float>::lowest();
    const float highest = std::numeric_limits<float>::max();
    min = std::clamp(min, lowest, highest);
    maxInclusive = std::clamp(maxInclusive, lowest, highest);
    const float span = maxInclusive - min;
    // In double only when the span between two far-apart bounds overflows a float.
    const float value = std::isfinite(span)
                            ? min + span * t
                            : static_cast<float>(static_cast<double>(min) +
                                                 (static_cast<double>(maxInclusive) - min) * t);
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

}  // namespace riposte::runtime
