#pragma once

#include <vector>

#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::customizer {

// Prepares a character's body colliders for customization: the body-part colliders that
// hovering and dragging hit are enabled and the capsule of the animated body is disabled.
// It collects the active colliders on its object and below when it wakes.
class PhysicsManager : public runtime::Component {
public:
    // The capsule collider of the animated body: the one on this object when it wakes.
    runtime::Ref<runtime::CapsuleCollider> capsule;
    // Set by customizationSetup: the body colliders stay enabled.
    bool customizing = false;

    // Creates the face colliders of a HeadColliders below, enables every collected collider,
    // disables the capsule and sets customizing. Called by the customizer's Initialize when it
    // has a user interface.
    void customizationSetup();

protected:
    void Awake() override;

private:
    std::vector<runtime::Ref<runtime::Collider>> colliders;
};

}  // namespace riposte::customizer
