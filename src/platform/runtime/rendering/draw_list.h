#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/material_property_block.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/renderer.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::runtime {

// One recorded draw: a sub-mesh of a mesh, where, with what and on which layer.
struct DrawCall {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    glm::mat4 matrix{1.0f};                    // local to world
    std::shared_ptr<const Material> material;  // none only for an immediate draw without one
    int layer = 0;
    MaterialPropertyBlock properties;  // a copy of the overrides as they were at the draw
    Ref<Renderer> renderer;            // the renderer that drew; none for an immediate draw
};

// A World's draws of the current frame, so that tests and tools can read what was drawn. The
// list is emptied when a frame begins; components may draw immediately during the frame
// (DrawMesh), and at the end of the frame, after LateUpdate, every active and enabled renderer
// records its draws, in the order renderers were enabled. The draws stay readable until the
// next frame begins. Calls and their property copies reuse their storage from frame to frame,
// so a steady frame allocates nothing.
class DrawList {
public:
    // Owned by its World; not copyable, since renderers point at it.
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // This frame's draws, in the order made. Valid until the next frame begins.
    std::span<const DrawCall> GetDraws() const { return {m_Calls.data(), m_Count}; }

    // Draws `subMeshIndex` of `mesh` this frame with `matrix`, `material` (may be none) and a
    // copy of `properties` (may be nullptr). A null mesh, an unknown sub-mesh or a layer outside
    // 0 to 31 is an ArgumentError.
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& matrix,
                  const std::shared_ptr<const Material>& material, int layer,
                  const MaterialPropertyBlock* properties = nullptr, int subMeshIndex = 0);

    // Called by World::Step only: empties the list as the frame begins, and records the
    // renderers' draws at the end of the frame.
    void BeginFrame();
    void RecordRenderers();

private:
    friend class Renderer;

    void AddRenderer(Renderer& renderer) { m_Renderers.push_back(&renderer); }
    void RemoveRenderer(Renderer& renderer) { std::erase(m_Renderers, &renderer); }
    void Record(const std::shared_ptr<const Mesh>& mesh, int subMeshIndex, const glm::mat4& matrix,
                const std::shared_ptr<const Material>& material, int layer,
                const MaterialPropertyBlock* properties, Renderer* renderer);

    // Entries past m_Count are spare storage from earlier frames.
    std::vector<DrawCall> m_Calls;
    std::size_t m_Count = 0;
    // The active and enabled renderers, in the order they were enabled.
    std::vector<Renderer*> m_Renderers;
};

}  // namespace riposte::runtime
