#pragma once

#include <vector>

#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::customizer {

// The level-of-detail size a fitted hair or apparel object gets once its bounds are recomputed.
inline constexpr float FITTED_LOD_SIZE = 0.5f;

// Appends `root` and every transform below it whose object is active in the hierarchy, depth
// first, parents before children (an inactive object hides its subtree).
void CollectActiveTransforms(runtime::Transform& root, std::vector<runtime::Transform*>& out);

// Binds every active skinned mesh renderer of `instance` to the skeleton of `body`: each bone is
// replaced by the body's bone of the same name (the first one, when the body repeats a name),
// or none when the body has no such bone; then the renderer's own skeleton (the object of its
// root bone) is destroyed and the renderer takes the body's root bone and local bounds. Every
// renderer's bones are looked up before any skeleton is destroyed, so renderers sharing one
// skeleton all find their bones.
void BindToSkeleton(runtime::SceneObject& instance, const runtime::SkinnedMeshRenderer& body);

// If `instance` has a level-of-detail group, recomputes its bounds and sets its size to
// FITTED_LOD_SIZE.
void FitLevelOfDetail(runtime::SceneObject& instance);

}  // namespace riposte::customizer
