/*
 * Looks the MeshFilter up afresh on each call, so a filter given another mesh shows it in the next
 * draw.
 */
#include "platform/runtime/rendering/mesh_renderer.h"

#include "platform/runtime/rendering/mesh_filter.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

std::shared_ptr<const Mesh> MeshRenderer::GetDrawnMesh() const {
    const MeshFilter* filter = GetSceneObject().GetComponent<MeshFilter>();
    return filter != nullptr ? filter->GetSharedMesh() : nullptr;
}

}  // namespace riposte::runtime
