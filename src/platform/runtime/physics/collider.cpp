/*
 * Ties a collider to the PhysicsWorld of its world: enabling adds it, disabling removes it, and
 * property changes made in between refresh it there. GetBounds and ClosestPoint build the world
 * shape afresh from the transform on each call, so they do not read the shape kept for queries.
 */
#include "platform/runtime/physics/collider.h"

#include <cmath>
#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/physics/closest_points.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

ColliderPose ColliderPose::Read(const Transform& transform, const glm::mat4& localToWorld) {
    return {localToWorld, transform.Rotation(), transform.LossyScale()};
}

void Collider::SetStatic(bool isStatic) {
    if (isStatic == m_Static) return;
    if (m_Proxy < 0) {
        m_Static = isStatic;
        return;
    }
    PhysicsWorld& physics = GetWorld().GetPhysics();
    // The collider leaves under its old flag and returns under the new one, so Remove still sees
    // the kind it was added as.
    physics.Remove(*this);
    m_Static = isStatic;
    physics.Add(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    m_Center = center;
    ShapeChanged();
}

int Collider::GetLayer() const { return GetSceneObject().GetLayer(); }

WorldShape Collider::GetWorldShape() const {
    const Transform& transform = GetTransform();
    return ShapeAt(ColliderPose::Read(transform, transform.LocalToWorldMatrix()));
}

Aabb Collider::GetBounds() const { return BoundsOf(GetWorldShape()); }

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    return ClosestPointOnShape(GetWorldShape(), point);
}

void Collider::SyncTransform() { ShapeChanged(); }

void Collider::ShapeChanged() {
    if (m_Proxy >= 0) GetWorld().GetPhysics().Refresh(*this);
}

void Collider::RequireSize(float value, const char* what) {
    // NaN would pass the comparison with zero, so finiteness is tested as well.
    if (!std::isfinite(value) || value < 0.0f) {
        throw ArgumentError(std::string(what) + ": must be finite and not negative");
    }
}

void Collider::OnEnable() { GetWorld().GetPhysics().Add(*this); }

void Collider::OnDisable() { GetWorld().GetPhysics().Remove(*this); }

}  // namespace riposte::runtime
