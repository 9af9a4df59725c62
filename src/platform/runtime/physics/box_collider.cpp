/*
 * Checks a box's size and builds its world-space Box; SetSize validates all three components
 * before storing any, so a rejected size leaves the collider unchanged.
 */
#include "platform/runtime/physics/box_collider.h"

namespace riposte::runtime {

void BoxCollider::SetSize(const glm::vec3& size) {
    for (int axis = 0; axis < 3; ++axis)
        RequireSize(size[axis], "BoxCollider::SetSize");
    m_Size = size;
    ShapeChanged();
}

WorldShape BoxCollider::ShapeAt(const ColliderPose& pose) const {
    const glm::vec3 center(pose.localToWorld * glm::vec4(Center(), 1.0f));
    return Box{center, glm::mat3_cast(pose.rotation), m_Size * glm::abs(pose.lossyScale) * 0.5f};
}

}  // namespace riposte::runtime
