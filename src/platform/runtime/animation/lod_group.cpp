/*
 * Measures one box around the renderers of all levels. Each renderer yields a box and the
 * transform it is expressed in; the box's corners are carried through world space into the group's
 * space and merged there. The result replaces the reference point and size together, or neither.
 */
#include "platform/runtime/animation/lod_group.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/rendering/mesh_filter.h"
#include "platform/runtime/rendering/mesh_renderer.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
namespace {

// A renderer's box and the space it is given in, or none when the renderer has no box.
struct SpacedBounds {
    Bounds bounds;
    const Transform* space;
};

std::optional<SpacedBounds> BoundsOf(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        const Transform* root = skinned->GetRootBone();
        // Without a live root bone the box is read in the renderer's own space.
        return SpacedBounds{skinned->GetLocalBounds(),
                            root != nullptr ? root : &skinned->GetTransform()};
    }
    if (dynamic_cast<const MeshRenderer*>(&renderer) != nullptr) {
        const auto* filter = renderer.GetSceneObject().GetComponent<MeshFilter>();
        // A mesh renderer without a filter or mesh has nothing to measure and is skipped, rather
        // than adding an empty box at its origin.
        if (filter == nullptr || filter->GetSharedMesh() == nullptr) return std::nullopt;
        return SpacedBounds{filter->GetSharedMesh()->GetBounds(), &renderer.GetTransform()};
    }
    return std::nullopt;
}

}  // namespace

void LODGroup::RecalculateBounds() {
    const glm::mat4 worldToGroup = GetTransform().WorldToLocalMatrix();
    std::optional<Bounds> measured;
    for (const LOD& lod : m_LODs) {
        for (const Ref<Renderer>& ref : lod.renderers) {
            const Renderer* renderer = ref.Get();
            if (renderer == nullptr) continue;
            const std::optional<SpacedBounds> box = BoundsOf(*renderer);
            if (!box) continue;
            // Reads right to left: box space to world, then world to group.
            const glm::mat4 toGroup = worldToGroup * box->space->LocalToWorldMatrix();
            const glm::vec3 min = box->bounds.Min();
            const glm::vec3 max = box->bounds.Max();
            // All eight corners are needed, since after a rotation any of them can be the extreme
            // one. Each bit of the counter picks max or min on one axis: corner 5 (binary 101) is
            // max.x, min.y, max.z.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 point((corner & 1) != 0 ? max.x : min.x,
                                      (corner & 2) != 0 ? max.y : min.y,
                                      (corner & 4) != 0 ? max.z : min.z);
                const glm::vec3 seen(toGroup * glm::vec4(point, 1.0f));
                if (measured) {
                    measured->Encapsulate(seen);
                } else {
                    // The first corner starts the box at zero size; starting from a default box
                    // could pull in a point no renderer covers.
                    measured = Bounds{seen, glm::vec3(0.0f)};
                }
            }
        }
    }
    if (!measured) return;
    m_LocalReferencePoint = measured->center;
    const glm::vec3 size = measured->Size();
    m_Size = std::max({size.x, size.y, size.z});
}

}  // namespace riposte::runtime
