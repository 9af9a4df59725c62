#include "platform/runtime/physics/shapes.h"

namespace riposte::runtime {

Aabb BoundsOf(const Sphere& sphere) {
    return Aabb::FromCenterExtents(sphere.center, glm::vec3(sphere.radius));
}

Aabb BoundsOf(const Capsule& capsule) {
    const glm::vec3 radius(capsule.radius);
    return {glm::min(capsule.point0, capsule.point1) - radius,
            glm::max(capsule.point0, capsule.point1) + radius};
}

// Each world extent is the sum of the half sizes projected on that world axis.
Aabb BoundsOf(const Box& box) {
    const glm::mat3 absolute(glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2]));
    return Aabb::FromCenterExtents(box.center, absolute * box.halfExtents);
}

Aabb BoundsOf(const WorldShape& shape) {
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

}  // namespace riposte::runtime
