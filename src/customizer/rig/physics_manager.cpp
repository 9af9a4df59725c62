#include "customizer/rig/physics_manager.h"

#include "customizer/rig/head_colliders.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

void PhysicsManager::Awake() {
    if (!capsule) capsule = GetSceneObject().GetComponent<runtime::CapsuleCollider>();
    std::vector<runtime::Collider*> found;
    GetSceneObject().GetComponentsInChildren(found);
    colliders.assign(found.begin(), found.end());
}

void PhysicsManager::customizationSetup() {
    if (auto* head = GetSceneObject().GetComponentInChildren<HeadColliders>()) {
        head->createColliders();
    }
    for (const runtime::Ref<runtime::Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (capsule) capsule->SetEnabled(false);
    customizing = true;
}

}  // namespace riposte::customizer
