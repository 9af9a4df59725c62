#pragma once

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

// The one transform a constraint follows, and the share (0 to 1) of the constraint it carries.
struct ConstraintSource {
    Transform* sourceTransform = nullptr;
    float weight = 1.0f;
};

// Base of the constraints that make their object follow one source transform with an offset.
//
// Each frame, in its late update, an enabled constraint that is active, locked and has a live
// source moves its object from its rest pose towards the source (plus the offset) by weight ×
// source weight. The rest pose is the object's own local pose when the constraint took hold; it
// is put back as soon as the constraint lets go (disabled, destroyed, made inactive, unlocked or
// its source gone), so the object returns to where it was unconstrained. While unlocked the
// constraint does not move its object: instead its offset follows the object, so the object can
// be placed freely and keeps that placement once locked. Changes take effect in the next late
// update, except disabling, which lets go at once.
class Constraint : public Component {
public:
    // Strength of the whole constraint, kept within 0 to 1.
    float GetWeight() const { return m_Weight; }
    void SetWeight(float weight);
    // Only an active constraint moves its object.
    bool GetConstraintActive() const { return m_ConstraintActive; }
    void SetConstraintActive(bool active) { m_ConstraintActive = active; }
    // Only a locked constraint moves its object; an unlocked one takes its offset from it.
    bool GetLocked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

    // True while a source is set and its object lives.
    bool HasSource() const { return m_Source.Get() != nullptr; }
    // The source (its transform none when unset or destroyed) and its weight.
    ConstraintSource GetSource() const;
    // Replaces the one source; a null transform removes it. Its weight is kept within 0 to 1.
    void SetSource(const ConstraintSource& source);

protected:
    Constraint() = default;

    // Remember the object's local pose as its rest pose, and put it back.
    virtual void HoldRest() = 0;
    virtual void RestoreRest() = 0;
    // Move the object from its rest pose towards `source` plus the offset by `weight` (0 to 1).
    virtual void Follow(const Transform& source, float weight) = 0;
    // Take the offset that keeps the object where it is relative to `source`.
    virtual void TakeOffset(const Transform& source) = 0;

private:
    void LateUpdate() final;
    void OnDisable() final;
    void LetGo();

    Ref<SceneObject> m_Source;
    float m_SourceWeight = 1.0f;
    float m_Weight = 1.0f;
    bool m_ConstraintActive = false;
    bool m_Locked = false;
    // True while the object is moved and its rest pose is held.
    bool m_Holding = false;
};

}  // namespace riposte::runtime
