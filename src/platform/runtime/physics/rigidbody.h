#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// Makes the colliders of its object (and of the object's descendants) a physical body: the
// PhysicsWorld reports when they begin touching other colliders, and, unless kinematic, moves
// the object by its velocity each fixed step, pulled by the World's gravity when useGravity is
// on. Contacts are only reported, never resolved: bodies pass through each other. A body is in
// its World's PhysicsWorld from its OnEnable to its OnDisable.
class Rigidbody : public Component {
public:
    // Kinematic bodies are moved only by code (their transform); false by default.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic) { m_IsKinematic = kinematic; }
    // Whether gravity accelerates the body; true by default.
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity) { m_UseGravity = useGravity; }
    // World velocity in units per second; kept (unused) while kinematic.
    const glm::vec3& Velocity() const { return m_Velocity; }
    void SetVelocity(const glm::vec3& velocity) { m_Velocity = velocity; }
    // Angular velocity in radians per second about each world axis. Rotation is not simulated:
    // the value is kept for code that reads or clears it.
    const glm::vec3& AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const glm::vec3& velocity) { m_AngularVelocity = velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_AngularVelocity{0.0f};
};

}  // namespace riposte::runtime
