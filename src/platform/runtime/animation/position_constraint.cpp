/*
 * Supplies the position hooks for Constraint, blending in world space between the rest position
 * and the offset point of the source.
 */
#include "platform/runtime/animation/position_constraint.h"

#include "platform/runtime/math/interpolation.h"

namespace riposte::runtime {

void PositionConstraint::HoldRest() { m_RestPosition = GetTransform().LocalPosition(); }

void PositionConstraint::RestoreRest() { GetTransform().SetLocalPosition(m_RestPosition); }

void PositionConstraint::Follow(const Transform& source, float weight) {
    Transform& object = GetTransform();
    const Transform* parent = object.GetParent();
    // Rest is kept in local space and converted every frame, so a moving parent carries the rest
    // point along.
    const glm::vec3 rest =
        parent != nullptr ? parent->TransformPoint(m_RestPosition) : m_RestPosition;
    object.SetPosition(LerpUnclamped(rest, source.TransformPoint(m_TranslationOffset), weight));
}

void PositionConstraint::TakeOffset(const Transform& source) {
    // Inverse of the TransformPoint in Follow, so locking at full weight leaves the object in
    // place.
    m_TranslationOffset = source.InverseTransformPoint(GetTransform().Position());
}

}  // namespace riposte::runtime
