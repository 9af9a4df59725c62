/*
 * Decides each late update whether the object is released, measured or moved, and leaves the pose
 * work to the derived hooks. m_Holding pairs each HoldRest with one RestoreRest.
 */
#include "platform/runtime/animation/constraint.h"

#include "platform/runtime/math/interpolation.h"

namespace riposte::runtime {

void Constraint::SetWeight(float weight) { m_Weight = Clamp01(weight); }

ConstraintSource Constraint::GetSource() const {
    SceneObject* source = m_Source.Get();
    return {source != nullptr ? &source->GetTransform() : nullptr, m_SourceWeight};
}

void Constraint::SetSource(const ConstraintSource& source) {
    m_Source = source.sourceTransform != nullptr
                   ? Ref<SceneObject>(source.sourceTransform->GetSceneObject())
                   : Ref<SceneObject>();
    m_SourceWeight = Clamp01(source.weight);
}

void Constraint::LateUpdate() {
    SceneObject* source = m_Source.Get();
    if (!m_ConstraintActive || source == nullptr) {
        LetGo();
        return;
    }
    if (!m_Locked) {
        // Must precede TakeOffset: the offset has to be measured from the restored rest pose, not
        // the constrained one.
        LetGo();
        TakeOffset(source->GetTransform());
        return;
    }
    // Only on taking hold; repeating it would record the already moved pose as rest.
    if (!m_Holding) {
        HoldRest();
        m_Holding = true;
    }
    Follow(source->GetTransform(), m_Weight * m_SourceWeight);
}

void Constraint::OnDisable() { LetGo(); }

void Constraint::LetGo() {
    if (!m_Holding) return;
    m_Holding = false;
    RestoreRest();
}

}  // namespace riposte::runtime
