#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/rendering/bounds.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/renderer.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

// A renderer of a mesh bound to a skeleton, with a weight per blendshape of its mesh. No
// skinning is computed here: the mesh is drawn at the renderer's own transform, and bones, root
// bone and local bounds are kept for the logic that binds meshes to skeletons.
//
// Bones are transforms of other scene objects that may be destroyed before the renderer; they
// are held through their scene objects (Ref<SceneObject>), so a destroyed bone reads as none.
class SkinnedMeshRenderer : public Renderer {
public:
    // The weight of a shape fully applied.
    static constexpr float MAX_BLEND_SHAPE_WEIGHT = 100.0f;

    // The mesh drawn, whose blendshapes the weights address; may be none.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_Mesh; }
    // Every blendshape weight returns to 0 and the local bounds become the mesh's bounds.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Weights run from 0 (none of the shape) to 100 (all of it); values beyond are clamped. An
    // index outside the mesh's blendshapes (or any index without a mesh) is an ArgumentError.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The bone array, in the order of the mesh's bone indices; entries may be none.
    int GetBoneCount() const { return static_cast<int>(m_Bones.size()); }
    // The bone at `index`, or nullptr when none or destroyed; an index outside the array is an
    // ArgumentError.
    Transform* GetBone(int index) const;
    // Replaces the bone array; null entries stay none.
    void SetBones(std::span<Transform* const> bones);
    // The transform the skeleton hangs from, or nullptr.
    Transform* GetRootBone() const { return ToTransform(m_RootBone); }
    void SetRootBone(Transform* bone);

    // The box around the skinned mesh in the root bone's space.
    const Bounds& GetLocalBounds() const { return m_LocalBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_LocalBounds = bounds; }

    // Keep animating while not seen; a flag for the logic, off by default.
    bool GetUpdateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { m_UpdateWhenOffscreen = update; }

protected:
    std::shared_ptr<const Mesh> GetDrawnMesh() const override { return m_Mesh; }

private:
    static Ref<SceneObject> ToRef(Transform* bone);
    static Transform* ToTransform(const Ref<SceneObject>& bone);
    std::size_t CheckBlendShape(int index, const char* operation) const;

    std::shared_ptr<Mesh> m_Mesh;
    // One entry per blendshape set so far; shapes past the end weigh 0.
    std::vector<float> m_Weights;
    std::vector<Ref<SceneObject>> m_Bones;
    Ref<SceneObject> m_RootBone;
    Bounds m_LocalBounds;
    bool m_UpdateWhenOffscreen = false;
};

}  // namespace riposte::runtime
