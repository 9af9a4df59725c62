#pragma once

#include "customizer/records/tailor_modify_type.h"
#include "platform/runtime/animation/position_constraint.h"
#include "platform/runtime/animation/rotation_constraint.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

// Serves one body modification on the bone it sits on. ModifyBone_Manager sets currentValue and
// calls Modify, which scales the bone, or moves or turns it through a constraint that follows a
// constraint object: an object named after the bone followed by "Constraint", found or created
// below constraintRoot on first need. The bone's position or rotation constraint is set up on
// first need and kept; it moves the bone in its late update (see runtime::Constraint).
class ModifyBone : public runtime::Component {
public:
    // The modification this bone serves.
    Tailor_ModifyType Type = Tailor_ModifyType::None;
    // Reverses the direction of offsets and rotations.
    bool Inverted = false;
    // The value last given by the manager.
    float currentValue = 1.0f;
    // Weight (0 to 1) of the bone's constraint when it is set up.
    float alpha = 1.0f;
    // The constraint is enabled only when this is set (and the value is not 0).
    bool updates = false;
    // The object under which the constraint object lives; offset and rotation bones without one
    // are left alone.
    runtime::Ref<runtime::SceneObject> constraintRoot;
    // The axes along or about which offsets and rotations act.
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;

    // Applies currentValue x: offsets move the constraint object by x / 100 on the chosen axes
    // (negated unless Inverted), rotations turn it by x degrees (negated when Inverted), each
    // with the constraint enabled only when x is not 0 and `updates` is set; uniform scales make
    // the bone's local scale (x, x, x) and girth scales (1, x, x). A Type outside
    // Tailor_ModifyType is an ArgumentOutOfRangeError.
    void Modify();

private:
    void ModifyOffset(float x);
    void ModifyRotation(float x);
    // Finds or creates the constraint object below constraintRoot.
    void createConstraintObj();
    // Take or add the bone's constraint, following the constraint object from where the bone
    // is now, locked and active; nothing without constraintRoot.
    void setUpPosConstraint();
    void setUpRotConstraint();
    // The axes as factors: (x, y, z) where a chosen axis has `value` and the others 0.
    glm::vec3 OnAxes(float value) const;

    runtime::Ref<runtime::SceneObject> constraintObj;
    runtime::Ref<runtime::PositionConstraint> posConstraint;
    runtime::Ref<runtime::RotationConstraint> rotConstraint;
};

}  // namespace riposte::customizer
