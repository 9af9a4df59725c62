#include "platform/runtime/physics/shape_overlaps.h"

#include <cmath>

#include "platform/runtime/physics/overlap_tests.h"

namespace riposte::runtime {
namespace {

// Near-parallel edge pairs give a near-zero cross product; such an axis is skipped (the face
// axes already separate those boxes when anything does).
constexpr float MIN_AXIS_LENGTH_SQUARED = 1e-12f;

// The half length of the box's shadow on `axis`.
float Radius(const Box& box, const glm::vec3& axis) {
    float radius = 0.0f;
    for (int i = 0; i < 3; ++i)
        radius += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
    return radius;
}

bool SeparatedAlong(const Box& a, const Box& b, const glm::vec3& axis) {
    const float distance = std::abs(glm::dot(b.center - a.center, axis));
    return distance > Radius(a, axis) + Radius(b, axis);
}

}  // namespace

bool Overlaps(const Box& a, const Box& b) {
    for (int i = 0; i < 3; ++i) {
        if (SeparatedAlong(a, b, a.axes[i]) || SeparatedAlong(a, b, b.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            const float lengthSquared = glm::dot(axis, axis);
            if (lengthSquared < MIN_AXIS_LENGTH_SQUARED) continue;
            if (SeparatedAlong(a, b, axis / std::sqrt(lengthSquared))) return false;
        }
    }
    return true;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (const auto* sphere = std::get_if<Sphere>(&a)) return Overlaps(*sphere, b);
    if (const auto* capsule = std::get_if<Capsule>(&a)) return Overlaps(*capsule, b);
    const Box& box = std::get<Box>(a);
    if (const auto* other = std::get_if<Box>(&b)) return Overlaps(box, *other);
    return Overlaps(b, a);  // a sphere or capsule against the box
}

}  // namespace riposte::runtime
