#pragma once

#include <bit>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace riposte::runtime {

// 64-bit FNV-1a over the exact bits of the values added (each as four bytes, lowest first), so
// two simulations hash alike only when every value is bit for bit the same, whatever the
// compiler or CPU. Determinism checks hash a simulation's state every frame with it.
class StateHash {
public:
    void Add(std::uint32_t bits) {
        for (int byte = 0; byte < 4; ++byte) {
            m_Value ^= (bits >> (8 * byte)) & 0xFFu;
            m_Value *= 0x100000001B3ull;
        }
    }
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    // x, y, z.
    void Add(const glm::vec3& value) {
        for (glm::length_t axis = 0; axis < 3; ++axis)
            Add(value[axis]);
    }
    // x, y, z, w.
    void Add(const glm::quat& value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
        Add(value.w);
    }

    std::uint64_t Value() const { return m_Value; }

private:
    std::uint64_t m_Value = 0xCBF29CE484222325ull;
};

}  // namespace riposte::runtime
