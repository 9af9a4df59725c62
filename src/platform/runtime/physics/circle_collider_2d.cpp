/*
 * Places a disc in the world XY plane and keeps it registered with its World's physics between
 * enable and disable. Centre and radius are worked out from the transform on every call, so the
 * setters have no cached shape to refresh.
 */
#include "platform/runtime/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void CircleCollider2D::SetRadius(float radius) {
    // NaN compares false with 0, so it needs the isfinite test.
    if (!std::isfinite(radius) || radius < 0.0f) {
        throw ArgumentError(
            "CircleCollider2D::SetRadius: the radius must be finite and not negative");
    }
    m_Radius = radius;
}

glm::vec2 CircleCollider2D::WorldCenter() const {
    const glm::vec3 center = GetTransform().TransformPoint(glm::vec3(m_Offset, 0.0f));
    return {center.x, center.y};
}

float CircleCollider2D::WorldRadius() const {
    const glm::vec3 scale = GetTransform().LossyScale();
    return m_Radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

void CircleCollider2D::OnEnable() { GetWorld().GetPhysics().AddCollider2D(*this); }

void CircleCollider2D::OnDisable() { GetWorld().GetPhysics().RemoveCollider2D(*this); }

}  // namespace riposte::runtime
