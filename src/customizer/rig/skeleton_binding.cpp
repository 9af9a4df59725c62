/*
 * Fits a hair or apparel object to a body, either by pointing its skinned meshes at the body's
 * bones or by adjusting its level-of-detail group. Bones are matched by object name among the
 * active transforms under the body's root bone, so a renamed or inactive body bone finds no match.
 */
#include "customizer/rig/skeleton_binding.h"

#include <string_view>
#include <unordered_map>

#include "platform/runtime/animation/lod_group.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void CollectActiveTransforms(runtime::Transform& root, std::vector<runtime::Transform*>& out) {
    if (!root.GetSceneObject().ActiveInHierarchy()) return;
    out.push_back(&root);
    for (runtime::Transform* child : root.Children())
        CollectActiveTransforms(*child, out);
}

void BindToSkeleton(runtime::SceneObject& instance, const runtime::SkinnedMeshRenderer& body) {
    runtime::Transform* bodyRoot = body.GetRootBone();
    std::vector<runtime::Transform*> bodyBones;
    // A body without a root bone leaves the name map empty, so every bone of the instance ends up
    // as none.
    if (bodyRoot != nullptr) CollectActiveTransforms(*bodyRoot, bodyBones);
    std::unordered_map<std::string_view, runtime::Transform*> bonesByName;
    for (runtime::Transform* bone : bodyBones)
        bonesByName.emplace(bone->GetSceneObject().GetName(), bone);

    std::vector<runtime::SkinnedMeshRenderer*> renderers;
    instance.GetComponentsInChildren(renderers);
    std::vector<std::vector<runtime::Transform*>> boundBones(renderers.size());
    for (std::size_t r = 0; r < renderers.size(); ++r) {
        const runtime::SkinnedMeshRenderer& renderer = *renderers[r];
        for (int b = 0; b < renderer.GetBoneCount(); ++b) {
            const runtime::Transform* own = renderer.GetBone(b);
            const auto found = own != nullptr ? bonesByName.find(own->GetSceneObject().GetName())
                                              : bonesByName.end();
            // A missing bone still takes its place, because a skinned mesh refers to its bones by
            // index: Hips, Skirt, Knee on a body without Skirt becomes Hips, none, Knee.
            boundBones[r].push_back(found != bonesByName.end() ? found->second : nullptr);
        }
    }
    for (std::size_t r = 0; r < renderers.size(); ++r) {
        runtime::SkinnedMeshRenderer& renderer = *renderers[r];
        if (runtime::Transform* ownRoot = renderer.GetRootBone()) {
            // Bind an instance only once: afterwards its root bone is the body's, and a second
            // call would destroy the body's own skeleton here.
            instance.GetWorld().Destroy(ownRoot->GetSceneObject());
        }
        renderer.SetBones(boundBones[r]);
        renderer.SetRootBone(bodyRoot);
        renderer.SetLocalBounds(body.GetLocalBounds());
    }
}

void FitLevelOfDetail(runtime::SceneObject& instance) {
    auto* group = instance.GetComponent<runtime::LODGroup>();
    if (group == nullptr) return;
    group->RecalculateBounds();
    // The size is set last, so it holds whatever the recalculation did to the group.
    group->SetSize(FITTED_LOD_SIZE);
}

}  // namespace riposte::customizer
