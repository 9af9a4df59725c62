/*
 * Keeps the mesh, blendshape weights and bone handles of a skinned renderer consistent. Weights
 * are stored sparsely at the tail: the list grows only as far as the highest shape set, and reads
 * past it give 0. Bones go in and come out as transforms but are held through their scene objects,
 * so both conversions pass through ToRef and ToTransform.
 */
#include "platform/runtime/animation/skinned_mesh_renderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::runtime {

Ref<SceneObject> SkinnedMeshRenderer::ToRef(Transform* bone) {
    return bone != nullptr ? Ref<SceneObject>(bone->GetSceneObject()) : Ref<SceneObject>();
}

Transform* SkinnedMeshRenderer::ToTransform(const Ref<SceneObject>& bone) {
    SceneObject* object = bone.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // Old weights belong to the previous mesh's shape indices and would otherwise deform unrelated
    // shapes.
    m_Weights.clear();
    m_LocalBounds = m_Mesh != nullptr ? m_Mesh->GetBounds() : Bounds{};
}

// Validates against the mesh, not m_Weights, which may be shorter; without a mesh the count is 0
// and every index throws.
std::size_t SkinnedMeshRenderer::CheckBlendShape(int index, const char* operation) const {
    const int count = m_Mesh != nullptr ? m_Mesh->GetBlendShapeCount() : 0;
    if (index < 0 || index >= count) {
        throw ArgumentError(std::string("SkinnedMeshRenderer::") + operation + ": no blendshape " +
                            std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const std::size_t shape = CheckBlendShape(index, "GetBlendShapeWeight");
    return shape < m_Weights.size() ? m_Weights[shape] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const std::size_t shape = CheckBlendShape(index, "SetBlendShapeWeight");
    // Setting shape 3 on an empty list makes four entries, with shapes 0 to 2 at 0.
    if (shape >= m_Weights.size()) m_Weights.resize(shape + 1, 0.0f);
    m_Weights[shape] = std::clamp(weight, 0.0f, MAX_BLEND_SHAPE_WEIGHT);
}

Transform* SkinnedMeshRenderer::GetBone(int index) const {
    if (index < 0 || index >= GetBoneCount()) {
        throw ArgumentError("SkinnedMeshRenderer::GetBone: no bone " + std::to_string(index));
    }
    return ToTransform(m_Bones[static_cast<std::size_t>(index)]);
}

void SkinnedMeshRenderer::SetBones(std::span<Transform* const> bones) {
    // Null entries are stored too, so later bones keep their indices.
    m_Bones.clear();
    for (Transform* bone : bones)
        m_Bones.push_back(ToRef(bone));
}

void SkinnedMeshRenderer::SetRootBone(Transform* bone) { m_RootBone = ToRef(bone); }

}  // namespace riposte::runtime
