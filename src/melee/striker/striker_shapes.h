#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "melee/striker/striker_shape.h"

namespace riposte::melee {

// A sphere of world radius m_Radius centred at m_Position in the section's local space. Its
// contact point is its own centre at the sample that found the object. Registered as
// "StrikerSphere".
class StrikerSphere : public TStrikerShape {
public:
    // "m_Position", "m_Radius".
    void Fields(runtime::FieldVisitor& visitor) override;

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    void SetPosition(const glm::vec3& position) { m_Position = position; }

protected:
    glm::vec3 Position() const override { return m_Position; }
    glm::vec3 Rotation() const override { return glm::vec3(0.0f); }
    int Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
             const glm::vec3& position, const glm::quat& rotation,
             runtime::LayerMask layerMask) override;
    glm::vec3 GetPoint(const runtime::SceneObject& hit, const glm::vec3& position,
                       const glm::quat& rotation) const override;
    // A wire octahedron of the sphere's radius.
    void DrawShape(runtime::DebugDraw& draw, const glm::vec3& position, const glm::quat& rotation,
                   const runtime::Color& color) const override;

private:
    glm::vec3 m_Position{0.0f};
    float m_Radius = 0.5f;
};

// A capsule lying along a local axis of the section: end-sphere centres m_Height apart around
// m_Position, world radius m_Radius. Its contact point is the point of its axis segment nearest
// to the struck object's origin. Registered as "StrikerCapsule".
class StrikerCapsule : public TStrikerShape {
public:
    // The local axis the capsule lies along.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    // "m_Position", "m_Height", "m_Radius", "m_Direction" (by member name).
    void Fields(runtime::FieldVisitor& visitor) override;

    void SetPosition(const glm::vec3& position) { m_Position = position; }
    void SetHeight(float height) { m_Height = height; }
    void SetRadius(float radius) { m_Radius = radius; }
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { m_Direction = direction; }

protected:
    glm::vec3 Position() const override { return m_Position; }
    glm::vec3 Rotation() const override { return glm::vec3(0.0f); }
    // A direction outside X, Y and Z is an ArgumentOutOfRangeError (here, in GetPoint and in
    // DrawShape).
    int Cast(runtime::PhysicsWorld& physics, std::span<runtime::Collider*> hits,
             const glm::vec3& position, const glm::quat& rotation,
             runtime::LayerMask layerMask) override;
    glm::vec3 GetPoint(const runtime::SceneObject& hit, const glm::vec3& position,
                       const glm::quat& rotation) const override;
    void DrawShape(runtime::DebugDraw& draw, const glm::vec3& position, const glm::quat& rotation,
                   const runtime::Color& color) const override;

private:
    // The end-sphere centres at a pose.
    void Ends(const glm::vec3& position, const glm::quat& rotation, glm::vec3& a,
              glm::vec3& b) const;

    glm::vec3 m_Position{0.0f};
    float m_Height = 1.0f;
    float m_Radius = 0.1f;
    Direction m_Direction = Direction::X;
};

}  // namespace riposte::melee
