/*
 * Keeps one frame's draws in a list whose entries are reused. BeginFrame empties it, DrawMesh adds
 * checked immediate draws, and RecordRenderers lets each registered renderer add its own; draws
 * are stored through Record. The count, not the vector's size, tells which entries belong to the
 * current frame.
 */
#include "platform/runtime/rendering/draw_list.h"

#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

void DrawList::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& matrix,
                        const std::shared_ptr<const Material>& material, int layer,
                        const MaterialPropertyBlock* properties, int subMeshIndex) {
    if (mesh == nullptr) throw ArgumentError("DrawList::DrawMesh: the mesh is null");
    // Reading the sub-mesh count does not build a deferred mesh, so drawing one leaves its
    // geometry pending.
    if (subMeshIndex < 0 || subMeshIndex >= mesh->GetSubMeshCount()) {
        throw ArgumentError("DrawList::DrawMesh: \"" + mesh->GetName() + "\" has no sub-mesh " +
                            std::to_string(subMeshIndex));
    }
    if (layer < 0 || layer >= SceneObject::LAYER_COUNT) {
        throw ArgumentError("DrawList::DrawMesh: layer " + std::to_string(layer) +
                            " is outside 0 to 31");
    }
    Record(mesh, subMeshIndex, matrix, material, layer, properties, nullptr);
}

void DrawList::BeginFrame() {
    // Spare entries let go of what they drew, but keep their property storage.
    for (std::size_t i = 0; i < m_Count; ++i) {
        m_Calls[i].mesh.reset();
        m_Calls[i].material.reset();
        m_Calls[i].renderer = nullptr;
    }
    // The vector keeps its size, so the next Record overwrites entry 0 rather than constructing a
    // new one.
    m_Count = 0;
}

void DrawList::RecordRenderers() {
    // RecordDraws must not lead to a renderer being added or removed, since changing the vector
    // would invalidate this loop.
    for (Renderer* renderer : m_Renderers)
        renderer->RecordDraws(*this);
}

void DrawList::Record(const std::shared_ptr<const Mesh>& mesh, int subMeshIndex,
                      const glm::mat4& matrix, const std::shared_ptr<const Material>& material,
                      int layer, const MaterialPropertyBlock* properties, Renderer* renderer) {
    // Growth comes before the reference is taken, because emplace_back may move the entries.
    if (m_Count == m_Calls.size()) m_Calls.emplace_back();
    DrawCall& call = m_Calls[m_Count++];
    call.mesh = mesh;
    call.subMeshIndex = subMeshIndex;
    call.matrix = matrix;
    call.material = material;
    call.layer = layer;
    if (properties != nullptr) {
        call.properties = *properties;
    } else {
        // A reused entry may still hold overrides from an earlier frame, which would otherwise
        // leak into this draw.
        call.properties.Clear();
    }
    call.renderer = renderer;
}

}  // namespace riposte::runtime
