#pragma once

#include <vector>

#include "platform/runtime/animation/animator.h"
#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::customizer {

// Switches a character's body between animated and ragdoll, and prepares its body colliders for
// customization: the body-part colliders that hovering and dragging hit are enabled and the
// capsule of the animated body is disabled. It collects the active rigid bodies and colliders on
// its object and below when it wakes, and makes every body kinematic (gravity as useGravity).
// The animation component is disabled while the body is a ragdoll.
class PhysicsManager : public runtime::Component {
public:
    // The animation component of the animated body: the one on this object when it wakes.
    runtime::Ref<runtime::Animator> animator;
    // The capsule collider of the animated body: the one on this object when it wakes.
    runtime::Ref<runtime::CapsuleCollider> capsule;
    // Whether the rigid bodies use gravity (read when the component wakes).
    bool useGravity = true;
    // Whether the body is a ragdoll; set before start to start as one.
    bool ragdolling = false;
    // Set by customizationSetup: the body colliders stay enabled.
    bool customizing = false;

    // Creates the face colliders of a HeadColliders below, enables every collected collider,
    // disables the capsule and sets customizing. Called by the customizer's Initialize when it
    // has a user interface.
    void customizationSetup();

    // Makes the body a ragdoll or animated again: the body colliders are enabled while
    // ragdolling or customizing; a ragdoll waits for the next physics step; then the capsule is
    // enabled exactly when neither, every rigid body stops turning and is kinematic exactly
    // when not ragdolling, and the animator is enabled exactly when not ragdolling. A routine of
    // this component: it stops if the component goes away.
    runtime::Task<> ragdoll(bool shouldRagdoll);

protected:
    void Awake() override;
    // Starts as a ragdoll when ragdolling is set.
    void Start() override;

private:
    runtime::Task<> Ragdoll(bool shouldRagdoll);

    std::vector<runtime::Ref<runtime::Rigidbody>> rigidBodies;
    std::vector<runtime::Ref<runtime::Collider>> colliders;
};

}  // namespace riposte::customizer
