#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/animation/constraint.h"

namespace riposte::runtime {

// Makes its object's rotation follow one source (see Constraint for when and how much): the
// followed rotation is the source's world rotation followed by the rotation offset, so turning
// the source turns the object with it.
class RotationConstraint final : public Constraint {
public:
    // Euler angles in degrees (z, then x, then y), applied in the source's frame.
    const glm::vec3& GetRotationOffset() const { return m_RotationOffset; }
    void SetRotationOffset(const glm::vec3& degrees) { m_RotationOffset = degrees; }

private:
    void HoldRest() override;
    void RestoreRest() override;
    void Follow(const Transform& source, float weight) override;
    void TakeOffset(const Transform& source) override;

    glm::vec3 m_RotationOffset{0.0f};
    glm::quat m_RestRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace riposte::runtime
