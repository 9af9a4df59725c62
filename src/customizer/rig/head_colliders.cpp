/*
 * Builds the face colliders as named children of this object from the configured list. Nothing
 * here looks for earlier ones, so each call of createColliders adds another full set.
 */
#include "customizer/rig/head_colliders.h"

#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void HeadColliders::createColliders() {
    for (const ColliderSetup& setup : colliders) {
        if (setup.mirror) {
            // Only z changes sign: "eye" at (0.1, 0.05, 0.03) gives "eye_l" there and "eye_r" at
            // (0.1, 0.05, -0.03).
            CreateCollider(setup.label + "_l", setup.position);
            CreateCollider(setup.label + "_r",
                           glm::vec3(setup.position.x, setup.position.y, -setup.position.z));
        } else {
            CreateCollider(setup.label, setup.position);
        }
    }
}

void HeadColliders::CreateCollider(const std::string& name, const glm::vec3& position) {
    runtime::SceneObject& object = GetWorld().CreateObject(name, &GetTransform());
    object.GetTransform().SetLocalPosition(position);
    auto& sphere = object.AddComponent<runtime::SphereCollider>();
    sphere.SetRadius(COLLIDER_RADIUS);
    if (auto* own = GetSceneObject().GetComponent<runtime::Collider>()) {
        GetWorld().GetPhysics().IgnoreCollision(sphere, *own);
    }
}

}  // namespace riposte::customizer
