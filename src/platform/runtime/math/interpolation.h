#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Linear and spherical interpolation. T is float or a GLM float vector.
namespace riposte::runtime {

// t clamped to [0, 1].
inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

// a + (b − a) × t for any t (extrapolates outside [0, 1]).
template <typename T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// a + (b − a) × t with t clamped to [0, 1].
template <typename T>
T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b as a fraction clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);

// Spherical interpolation of unit quaternions along the shorter arc, t clamped to [0, 1];
// the result is normalized.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

// Normalized linear interpolation of quaternions along the shorter arc, t clamped to [0, 1].
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

// current moved towards target by at most maxDelta (never past it).
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

}  // namespace riposte::runtime
