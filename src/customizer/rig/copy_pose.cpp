/*
 * Drives a worn object's skeleton from the body's. Start pairs the bones by name once, and
 * LateUpdate then copies local poses across those pairs. The two lists grow together, so equal
 * indexes belong together, and bones that appear after Start are not followed.
 */
#include "customizer/rig/copy_pose.h"

#include <string_view>
#include <unordered_map>

#include "customizer/core/character_customization.h"
#include "customizer/rig/skeleton_binding.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"

namespace riposte::customizer {

void CopyPose::Start() {
    const auto* customizer = GetSceneObject().GetComponentInParent<CharacterCustomization>();
    const runtime::SkinnedMeshRenderer* body =
        customizer != nullptr ? customizer->MainMesh.Get() : nullptr;
    if (body == nullptr) return;
    std::vector<runtime::SkinnedMeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers);
    for (runtime::SkinnedMeshRenderer* renderer : renderers)
        renderer->SetLocalBounds(body->GetLocalBounds());
    FitLevelOfDetail(GetSceneObject());

    runtime::Transform* sourceRoot = body->GetRootBone();
    runtime::Transform* targetRoot =
        renderers.empty() ? nullptr : TopBone(renderers.front()->GetRootBone());
    // Bounds and level of detail are already set at this point, so an object without a usable
    // skeleton keeps them and merely has no pairs.
    if (sourceRoot == nullptr || targetRoot == nullptr) return;
    std::vector<runtime::Transform*> sources;
    std::vector<runtime::Transform*> targets;
    CollectActiveTransforms(*sourceRoot, sources);
    CollectActiveTransforms(*targetRoot, targets);
    std::unordered_map<std::string_view, runtime::Transform*> targetsByName;
    // emplace keeps the first entry for a name, so among own bones with equal names the one met
    // first, depth first, follows the body.
    for (runtime::Transform* target : targets)
        targetsByName.emplace(target->GetSceneObject().GetName(), target);
    for (runtime::Transform* source : sources) {
        const auto found = targetsByName.find(source->GetSceneObject().GetName());
        // Body bones without a namesake are left out of both lists: body bones A, B, C and own
        // bones A, C give the pairs A-A and C-C.
        if (found == targetsByName.end()) continue;
        SourceBones.emplace_back(source->GetSceneObject());
        TargetBones.emplace_back(found->second->GetSceneObject());
    }
}

void CopyPose::LateUpdate() {
    for (std::size_t k = 0; k < SourceBones.size() && k < TargetBones.size(); ++k) {
        const runtime::SceneObject* source = SourceBones[k].Get();
        runtime::SceneObject* target = TargetBones[k].Get();
        if (source == nullptr || target == nullptr) continue;
        const runtime::Transform& from = source->GetTransform();
        runtime::Transform& to = target->GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
    }
}

// Climbs until the parent is this object's transform: for object > Armature > Hips, starting at
// Hips gives Armature. A null bone, or one outside this object, runs off the top and gives
// nullptr.
runtime::Transform* CopyPose::TopBone(runtime::Transform* bone) const {
    while (bone != nullptr && bone->GetParent() != &GetTransform())
        bone = bone->GetParent();
    return bone;
}

}  // namespace riposte::customizer
