#pragma once

#include <cstdint>
#include <initializer_list>

namespace riposte::runtime {

// A set of the 32 scene-object layers, one bit per layer (bit n is layer n). Its integer value
// reads as in authored data: -1 is every layer, 0 none.
class LayerMask {
public:
    // No layer.
    constexpr LayerMask() = default;
    // The mask of an authored integer value (its 32 bits, so -1 is every layer).
    static constexpr LayerMask FromValue(std::int32_t value) {
        return LayerMask(static_cast<std::uint32_t>(value));
    }
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    // The mask of the given layers; a layer outside 0 to 31 is an ArgumentError.
    static LayerMask FromLayers(std::initializer_list<int> layers);

    // The 32 bits as a signed integer, as authored data stores them.
    constexpr std::int32_t Value() const { return static_cast<std::int32_t>(m_Bits); }
    constexpr std::uint32_t Bits() const { return m_Bits; }
    // True when the layer is in the mask; layers outside 0 to 31 never are.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (m_Bits >> layer & 1u) != 0;
    }

    constexpr LayerMask operator|(LayerMask other) const {
        return LayerMask(m_Bits | other.m_Bits);
    }
    constexpr LayerMask operator&(LayerMask other) const {
        return LayerMask(m_Bits & other.m_Bits);
    }
    constexpr LayerMask operator~() const { return LayerMask(~m_Bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

    std::uint32_t m_Bits = 0;
};

}  // namespace riposte::runtime
