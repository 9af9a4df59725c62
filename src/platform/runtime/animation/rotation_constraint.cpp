/*
 * Supplies the rotation hooks for Constraint, blending in world space between the rest rotation
 * and the source's rotation with the offset applied.
 */
#include "platform/runtime/animation/rotation_constraint.h"

#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rotation.h"

namespace riposte::runtime {

void RotationConstraint::HoldRest() { m_RestRotation = GetTransform().LocalRotation(); }

void RotationConstraint::RestoreRest() { GetTransform().SetLocalRotation(m_RestRotation); }

void RotationConstraint::Follow(const Transform& source, float weight) {
    Transform& object = GetTransform();
    const Transform* parent = object.GetParent();
    // Rest is local, so the parent's current rotation is applied first and a turning parent turns
    // the rest pose too.
    const glm::quat rest = parent != nullptr ? parent->Rotation() * m_RestRotation : m_RestRotation;
    const glm::quat target = source.Rotation() * EulerToQuaternion(m_RotationOffset);
    object.SetRotation(Slerp(rest, target, weight));
}

void RotationConstraint::TakeOffset(const Transform& source) {
    // Solves source * offset = object for the offset, the same product Follow builds.
    m_RotationOffset =
        QuaternionToEuler(glm::inverse(source.Rotation()) * GetTransform().Rotation());
}

}  // namespace riposte::runtime
