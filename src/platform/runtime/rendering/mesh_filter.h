#pragma once

#include <memory>
#include <utility>

#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// Holds the mesh that the MeshRenderer on the same object draws. The mesh is shared, not
// copied: changing it changes every filter that holds it.
class MeshFilter : public Component {
public:
    // The mesh drawn, or none.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace riposte::runtime
