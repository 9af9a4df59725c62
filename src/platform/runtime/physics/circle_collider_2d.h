#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// A disc in the XY plane for 2D contacts: its centre is the object's world position plus the
// offset (moved, rotated and scaled with the object), its world radius the radius times the
// larger of the object's lossy X and Y scales. In its World's PhysicsWorld from its OnEnable to
// its OnDisable. 2D colliders are tested pairwise (no broadphase): scenes hold few of them.
class CircleCollider2D : public Component {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;

    float Radius() const { return m_Radius; }
    // A negative or non-finite radius is an ArgumentError.
    void SetRadius(float radius);
    const glm::vec2& Offset() const { return m_Offset; }
    void SetOffset(const glm::vec2& offset) { m_Offset = offset; }

    // The disc's world centre and radius at the object's current pose.
    glm::vec2 WorldCenter() const;
    float WorldRadius() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Radius = DEFAULT_RADIUS;
    glm::vec2 m_Offset{0.0f};
};

}  // namespace riposte::runtime
