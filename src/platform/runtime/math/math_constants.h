#pragma once

#include <limits>

#include <glm/glm.hpp>

// Coordinate conventions of the whole runtime: left-handed, +X right, +Y up, +Z forward, angles
// in degrees at every public interface. Vectors, quaternions and matrices are GLM's float types.
namespace riposte::runtime {

// The smallest positive float (the least denormal, about 1.4e-45): a delta time counts as
// positive only above it.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

// A vector whose squared length is below this counts as zero (a length below 1e-5).
inline constexpr float SQR_ZERO_TOLERANCE = 1e-5f * 1e-5f;

// World axes.
inline constexpr glm::vec3 VECTOR_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 VECTOR_UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 VECTOR_FORWARD{0.0f, 0.0f, 1.0f};

// True when the vector's squared length is below SQR_ZERO_TOLERANCE.
template <glm::length_t L>
inline bool IsZero(const glm::vec<L, float, glm::defaultp>& value) {
    return glm::dot(value, value) < SQR_ZERO_TOLERANCE;
}

}  // namespace riposte::runtime
