/*
 * Switches a character between an animated capsule and ragdoll bodies, and keeps the body
 * colliders on during customization. Awake gathers the components that the other methods work on,
 * so it has to run before them. Colliders and capsule depend on both ragdolling and customizing,
 * whereas the rigid bodies and the animator follow ragdolling alone.
 */
#include "customizer/rig/physics_manager.h"

#include "customizer/rig/head_colliders.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void PhysicsManager::Awake() {
    // A reference that is already assigned is kept; only an empty one is looked up.
    if (!capsule) capsule = GetSceneObject().GetComponent<runtime::CapsuleCollider>();
    if (!animator) animator = GetSceneObject().GetComponent<runtime::Animator>();
    std::vector<runtime::Collider*> found;
    GetSceneObject().GetComponentsInChildren(found);
    colliders.assign(found.begin(), found.end());
    std::vector<runtime::Rigidbody*> bodies;
    GetSceneObject().GetComponentsInChildren(bodies);
    rigidBodies.assign(bodies.begin(), bodies.end());
    for (runtime::Rigidbody* body : bodies) {
        body->SetUseGravity(useGravity);
        body->SetIsKinematic(true);
    }
}

void PhysicsManager::Start() {
    if (ragdolling) ragdoll(true);
}

runtime::Task<> PhysicsManager::ragdoll(bool shouldRagdoll) {
    return StartRoutine(Ragdoll(shouldRagdoll));
}

runtime::Task<> PhysicsManager::Ragdoll(bool shouldRagdoll) {
    // The later steps read this member rather than the parameter, so if another call changes it
    // during the wait, this routine finishes with the newer state.
    ragdolling = shouldRagdoll;
    for (const runtime::Ref<runtime::Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(ragdolling || customizing);
    }
    if (ragdolling) {
        const runtime::PhysicsWorld& physics = GetWorld().GetPhysics();
        // The count is taken before waiting: at 40, the routine resumes once it reads 41 or more,
        // so a step has passed before the bodies stop being kinematic.
        const std::int64_t step = physics.StepCount();
        co_await runtime::WaitUntil(GetWorld().GetTasks(),
                                    [&physics, step] { return physics.StepCount() > step; });
    }
    // This has to follow the collider loop, which also switches the capsule when it is among the
    // collected colliders.
    if (capsule) capsule->SetEnabled(!ragdolling && !customizing);
    for (const runtime::Ref<runtime::Rigidbody>& body : rigidBodies) {
        if (!body) continue;
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(!ragdolling);
    }
    if (animator) animator->SetEnabled(!ragdolling);
}

void PhysicsManager::customizationSetup() {
    if (auto* head = GetSceneObject().GetComponentInChildren<HeadColliders>()) {
        head->createColliders();
    }
    for (const runtime::Ref<runtime::Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (capsule) capsule->SetEnabled(false);
    // From here on, Ragdoll(false) leaves the body colliders enabled (false || true) and the
    // capsule disabled (!false && !true).
    customizing = true;
}

}  // namespace riposte::customizer
