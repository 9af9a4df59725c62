/*
 * Keeps a ball's local radius and builds its world-space sphere from a given pose.
 */
#include "platform/runtime/physics/sphere_collider.h"

namespace riposte::runtime {

void SphereCollider::SetRadius(float radius) {
    RequireSize(radius, "SphereCollider::SetRadius");
    m_Radius = radius;
    ShapeChanged();
}

WorldShape SphereCollider::ShapeAt(const ColliderPose& pose) const {
    const glm::vec3 scale = glm::abs(pose.lossyScale);
    const glm::vec3 center(pose.localToWorld * glm::vec4(Center(), 1.0f));
    // Scale (1, -3, 2) turns radius 0.5 into 1.5.
    return Sphere{center, m_Radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

}  // namespace riposte::runtime
