/*
 * Checks and stores a capsule's dimensions and turns them into its world form, two cap centres and
 * a radius. Each setter validates before it writes, so a rejected value changes nothing, and calls
 * ShapeChanged only once the new value is in place.
 */
#include "platform/runtime/physics/capsule_collider.h"

#include <algorithm>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

void CapsuleCollider::SetRadius(float radius) {
    RequireSize(radius, "CapsuleCollider::SetRadius");
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    RequireSize(height, "CapsuleCollider::SetHeight");
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    switch (direction) {
        case CapsuleDirection::X:
        case CapsuleDirection::Y:
        case CapsuleDirection::Z:
            m_Direction = direction;
            ShapeChanged();
            return;
    }
    // Reached only by a value cast from outside the enumerators.
    ThrowOutOfRange("CapsuleDirection", static_cast<long long>(direction));
}

WorldShape CapsuleCollider::ShapeAt(const ColliderPose& pose) const {
    const int axis = static_cast<int>(m_Direction);
    const glm::vec3 scale = glm::abs(pose.lossyScale);
    const float radiusScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = m_Radius * radiusScale;
    // Clamped so that a short capsule collapses to a sphere: at unit scale, height 0.6 and radius
    // 0.5 give 0.3 − 0.5, hence 0.
    const float halfSegment = std::max(0.0f, m_Height * scale[axis] * 0.5f - radius);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const glm::vec3 offset = (pose.rotation * localAxis) * halfSegment;
    const glm::vec3 center(pose.localToWorld * glm::vec4(Center(), 1.0f));
    return Capsule{center + offset, center - offset, radius};
}

}  // namespace riposte::runtime
