#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// The 2D counterpart of Rigidbody, for the CircleCollider2Ds of its object and its
// descendants: contacts are reported, never resolved; unless kinematic, the object moves in
// its XY plane by its velocity, pulled by the 2D gravity times gravityScale.
class Rigidbody2D : public Component {
public:
    // False by default.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic) { m_IsKinematic = kinematic; }
    // How strongly the 2D gravity pulls the body; 1 by default.
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    // Velocity in the XY plane, units per second.
    const glm::vec2& Velocity() const { return m_Velocity; }
    void SetVelocity(const glm::vec2& velocity) { m_Velocity = velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IsKinematic = false;
    float m_GravityScale = 1.0f;
    glm::vec2 m_Velocity{0.0f};
};

}  // namespace riposte::runtime
