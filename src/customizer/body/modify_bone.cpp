/*
 * Carries out one body modification on one bone, by one of two routes. Scales are written straight
 * to the bone's own transform. Offsets and rotations go to a separate constraint object, which a
 * constraint component on the bone follows. Modify picks the route from Type. The constraint route
 * sets itself up on the first value it receives, and later values only repose the constraint
 * object and switch the constraint on or off. Both kinds of constraint use the same constraint
 * object, so constraintRoot has to be assigned before the first offset or rotation arrives.
 */
#include "customizer/body/modify_bone.h"

#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// The suffix of a constraint object's name, after the bone's name.
constexpr std::string_view CONSTRAINT_SUFFIX = "Constraint";
// Offsets are authored in hundredths of the length unit.
constexpr float OFFSET_UNITS = 100.0f;

// The constraint component of type C on `object`, added when it has none.
template <class C>
C& TakeOrAdd(runtime::SceneObject& object) {
    // Reusing a component that is already there keeps a repeated setup on the same bone from
    // stacking a second constraint of the same type.
    if (C* existing = object.GetComponent<C>()) return *existing;
    return object.AddComponent<C>();
}

}  // namespace

void ModifyBone::Modify() {
    const float x = currentValue;
    switch (Type) {
        case Tailor_ModifyType::None:
            return;
        case Tailor_ModifyType::ShoulderWidth:
        case Tailor_ModifyType::TorsoHeight:
        case Tailor_ModifyType::NeckLength:
        case Tailor_ModifyType::LegsWidth:
        case Tailor_ModifyType::HeightOffset:
            ModifyOffset(x);
            return;
        case Tailor_ModifyType::HeadSize:
        case Tailor_ModifyType::BreastSize:
        case Tailor_ModifyType::ButtSize:
        case Tailor_ModifyType::Height:
            GetTransform().SetLocalScale(glm::vec3(x));
            return;
        case Tailor_ModifyType::LowerWaistSize:
        case Tailor_ModifyType::MidWaistSize:
        case Tailor_ModifyType::UpperWaistSize:
        case Tailor_ModifyType::UpperTorsoSize:
        case Tailor_ModifyType::ThighScale:
        case Tailor_ModifyType::CalfScale:
        case Tailor_ModifyType::UpperArmScale:
        case Tailor_ModifyType::LowerArmScale:
        case Tailor_ModifyType::NeckScale:
        case Tailor_ModifyType::HipWidth:
            // The bone's first local axis runs along the limb and is not scaled.
            GetTransform().SetLocalScale(glm::vec3(1.0f, x, x));
            return;
        case Tailor_ModifyType::FootRotation:
        case Tailor_ModifyType::BallRotation:
            ModifyRotation(x);
            return;
    }
    // The switch has no default label, so only a value outside the enumerators gets here. None
    // returns earlier and is therefore not an error.
    runtime::ThrowOutOfRange("Tailor_ModifyType", static_cast<long long>(Type));
}

void ModifyBone::ModifyOffset(float x) {
    // Setup has to come before the target is moved, because it measures the bone against the
    // target's present position. Without a constraintRoot it leaves posConstraint empty, the check
    // below returns, and the next call tries again.
    if (!posConstraint) setUpPosConstraint();
    runtime::PositionConstraint* constraint = posConstraint.Get();
    runtime::SceneObject* target = constraintObj.Get();
    if (constraint == nullptr || target == nullptr) return;
    constraint->SetEnabled(x != 0.0f && updates);
    // With x = 2 and only yAxis chosen, the target goes to (0, -0.02, 0), or to (0, 0.02, 0) when
    // Inverted. The position is assigned, not added, so repeating a value does not accumulate.
    const float d = Inverted ? x / OFFSET_UNITS : -x / OFFSET_UNITS;
    target->GetTransform().SetLocalPosition(OnAxes(d));
}

void ModifyBone::ModifyRotation(float x) {
    if (!rotConstraint) setUpRotConstraint();
    runtime::RotationConstraint* constraint = rotConstraint.Get();
    runtime::SceneObject* target = constraintObj.Get();
    if (constraint == nullptr || target == nullptr) return;
    constraint->SetEnabled(x != 0.0f && updates);
    // The sign rule is the reverse of ModifyOffset's: x = 10 about z gives Euler angles (0, 0,
    // 10), and (0, 0, -10) when Inverted.
    const float r = Inverted ? -x : x;
    target->GetTransform().SetLocalRotation(runtime::EulerToQuaternion(OnAxes(r)));
}

// Callers check constraintRoot first, since it is dereferenced here unconditionally. Only direct
// children of the root are searched, and a match is taken with the pose it has, so several
// modifications on one bone share one object.
void ModifyBone::createConstraintObj() {
    if (constraintObj) return;
    runtime::Transform& root = constraintRoot->GetTransform();
    const std::string name = GetSceneObject().GetName() + std::string(CONSTRAINT_SUFFIX);
    for (runtime::Transform* child : root.Children()) {
        if (child->GetSceneObject().GetName() == name) {
            constraintObj = child->GetSceneObject();
            return;
        }
    }
    // A new child keeps its default local pose: zero position, no rotation, unit scale.
    constraintObj = GetWorld().CreateObject(name, &root);
}

void ModifyBone::setUpPosConstraint() {
    if (!constraintRoot) return;
    createConstraintObj();
    runtime::Transform& target = constraintObj->GetTransform();
    auto& constraint = TakeOrAdd<runtime::PositionConstraint>(GetSceneObject());
    // Records where the bone stands in the target's local space at setup, so that a later move of
    // the target is a displacement from that place.
    constraint.SetTranslationOffset(target.InverseTransformPoint(GetTransform().Position()));
    constraint.SetWeight(alpha);
    constraint.SetSource({&target, 1.0f});
    constraint.SetLocked(true);
    constraint.SetConstraintActive(true);
    posConstraint = constraint;
}

void ModifyBone::setUpRotConstraint() {
    if (!constraintRoot) return;
    createConstraintObj();
    runtime::Transform& target = constraintObj->GetTransform();
    auto& constraint = TakeOrAdd<runtime::RotationConstraint>(GetSceneObject());
    // Unlike the position offset, this is the bone's own local rotation and does not take the
    // target's rotation into account.
    constraint.SetRotationOffset(runtime::QuaternionToEuler(GetTransform().LocalRotation()));
    constraint.SetWeight(alpha);
    constraint.SetSource({&target, 1.0f});
    constraint.SetLocked(true);
    constraint.SetConstraintActive(true);
    rotConstraint = constraint;
}

// Each chosen axis gets the full value, with no normalising: 2 on x and y gives (2, 2, 0). With no
// axis chosen the result is zero, whatever the value.
glm::vec3 ModifyBone::OnAxes(float value) const {
    return {xAxis ? value : 0.0f, yAxis ? value : 0.0f, zAxis ? value : 0.0f};
}

}  // namespace riposte::customizer
