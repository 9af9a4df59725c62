#include "platform/runtime/math/interpolation.h"

#include <cmath>

namespace riposte::runtime {
namespace {

// Above this cosine the arc is too short for a stable spherical step; linear is as accurate.
constexpr float SLERP_LINEAR_COSINE = 0.9995f;

// b, negated when needed so that a and the result lie on the same hemisphere (shorter arc).
glm::quat SameHemisphere(const glm::quat& a, const glm::quat& b, float& cosine) {
    cosine = glm::dot(a, b);
    if (cosine >= 0.0f) return b;
    cosine = -cosine;
    return -b;
}

glm::quat NlerpShorter(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    float cosine = 0.0f;
    const glm::quat end = SameHemisphere(a, b, cosine);
    if (cosine > SLERP_LINEAR_COSINE) return NlerpShorter(a, end, t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float weightA = std::sin((1.0f - t) * angle) / sine;
    const float weightB = std::sin(t * angle) / sine;
    return glm::normalize(a * weightA + end * weightB);
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    float cosine = 0.0f;
    const glm::quat end = SameHemisphere(a, b, cosine);
    return NlerpShorter(a, end, Clamp01(t));
}

float MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if (std::fabs(difference) <= maxDelta) return target;
    return current + (difference > 0.0f ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 difference = target - current;
    const float distance = glm::length(difference);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + difference / distance * maxDelta;
}

}  // namespace riposte::runtime
