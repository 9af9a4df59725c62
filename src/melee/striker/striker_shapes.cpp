/*
 * Supplies the sphere and capsule geometry behind the base class's sweep. For each sample the base
 * passes a world pose to Cast and then, for a newly found object, to GetPoint, so both work from
 * the same pose. The capsule derives its end centres through Ends for querying, contact and
 * drawing alike, which keeps the three in agreement.
 */
#include "melee/striker/striker_shapes.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

namespace {

// A new direction needs an entry here as well as a case in Axis.
constexpr runtime::EnumName DIRECTION_NAMES[] = {
    runtime::Named(StrikerCapsule::Direction::X, "X"),
    runtime::Named(StrikerCapsule::Direction::Y, "Y"),
    runtime::Named(StrikerCapsule::Direction::Z, "Z"),
};

glm::vec3 Axis(StrikerCapsule::Direction direction) {
    switch (direction) {
        case StrikerCapsule::Direction::X:
            return {1.0f, 0.0f, 0.0f};
        case StrikerCapsule::Direction::Y:
            return {0.0f, 1.0f, 0.0f};
        case StrikerCapsule::Direction::Z:
            return {0.0f, 0.0f, 1.0f};
    }
    // Reached when the value matches no enumerator, such as an integer cast to Direction; without
    // the throw the function would end with no return value.
    throw runtime::ArgumentOutOfRangeError("StrikerCapsule: direction " +
                                           std::to_string(static_cast<int>(direction)) +
                                           " is not X, Y or Z");
}

}  // namespace

void StrikerSphere::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Position", m_Position);
    visitor.Visit("m_Radius", m_Radius);
}

// The rotation is unused because turning a sphere about its centre changes nothing.
int StrikerSphere::Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
                        const glm::vec3& position, const glm::quat& /*rotation*/,
                        runtime::LayerMask layerMask) {
    return physics.OverlapSphere(position, m_Radius, hits, layerMask,
                                 runtime::QueryTriggerInteraction::Ignore);
}

glm::vec3 StrikerSphere::GetPoint(const runtime::SceneObject& /*hit*/, const glm::vec3& position,
                                  const glm::quat& /*rotation*/) const {
    return position;
}

void StrikerSphere::DrawShape(runtime::DebugDraw& draw, const glm::vec3& position,
                              const glm::quat& rotation, const runtime::Color& color) const {
    // Opposite corners sit in pairs, X at 0 and 1, Y at 2 and 3, Z at 4 and 5; the index loops
    // below depend on this order.
    const std::array<glm::vec3, 6> corners{
        position + rotation * glm::vec3(m_Radius, 0.0f, 0.0f),
        position + rotation * glm::vec3(-m_Radius, 0.0f, 0.0f),
        position + rotation * glm::vec3(0.0f, m_Radius, 0.0f),
        position + rotation * glm::vec3(0.0f, -m_Radius, 0.0f),
        position + rotation * glm::vec3(0.0f, 0.0f, m_Radius),
        position + rotation * glm::vec3(0.0f, 0.0f, -m_Radius),
    };
    // Both X corners join the four Y and Z corners, which join in a ring: twelve edges.
    for (std::size_t pole = 0; pole < 2; ++pole) {
        for (std::size_t ring = 2; ring < 6; ++ring)
            draw.DrawLine(corners[pole], corners[ring], color);
    }
    // The ring alternates Y and Z corners, since joining 2 to 3 directly would draw a line through
    // the centre.
    draw.DrawLine(corners[2], corners[4], color);
    draw.DrawLine(corners[4], corners[3], color);
    draw.DrawLine(corners[3], corners[5], color);
    draw.DrawLine(corners[5], corners[2], color);
}

void StrikerCapsule::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Position", m_Position);
    visitor.Visit("m_Height", m_Height);
    visitor.Visit("m_Radius", m_Radius);
    visitor.Visit("m_Direction", m_Direction, DIRECTION_NAMES);
}

void StrikerCapsule::Ends(const glm::vec3& position, const glm::quat& rotation, glm::vec3& a,
                          glm::vec3& b) const {
    // With height 1 along X, no rotation and the position at the origin, the ends are (0.5, 0, 0)
    // and (-0.5, 0, 0). The radius reaches beyond them, so a radius of 0.1 makes the whole capsule
    // 1.2 long.
    const glm::vec3 half = rotation * Axis(m_Direction) * (m_Height * 0.5f);
    a = position + half;
    b = position - half;
}

int StrikerCapsule::Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
                         const glm::vec3& position, const glm::quat& rotation,
                         runtime::LayerMask layerMask) {
    glm::vec3 a;
    glm::vec3 b;
    Ends(position, rotation, a, b);
    return physics.OverlapCapsule(a, b, m_Radius, hits, layerMask,
                                  runtime::QueryTriggerInteraction::Ignore);
}

glm::vec3 StrikerCapsule::GetPoint(const runtime::SceneObject& hit, const glm::vec3& position,
                                   const glm::quat& rotation) const {
    glm::vec3 a;
    glm::vec3 b;
    Ends(position, rotation, a, b);
    const float length = glm::length(b - a);
    // A capsule with almost no height has no usable axis, and normalising it would divide by
    // nearly zero.
    if (length < runtime::EPSILON) return a;
    const glm::vec3 u = (b - a) / length;
    // Projects the object's origin onto the axis, as a distance from a. With ends at x = 0.5 and x
    // = -0.5, an origin at (0.2, 3, 0) gives 0.3 and the contact (0.2, 0, 0); one at (2, 0, 0)
    // gives -1.5, which clamps to 0 and yields a.
    const float along = glm::dot(hit.GetTransform().Position() - a, u);
    return a + u * std::clamp(along, 0.0f, length);
}

void StrikerCapsule::DrawShape(runtime::DebugDraw& draw, const glm::vec3& position,
                               const glm::quat& rotation, const runtime::Color& color) const {
    glm::vec3 a;
    glm::vec3 b;
    Ends(position, rotation, a, b);
    draw.DrawWireCapsule(a, b, m_Radius, color);
}

}  // namespace riposte::melee
