#pragma once

#include <memory>

#include "platform/runtime/rendering/renderer.h"

namespace riposte::runtime {

// Draws the mesh of the MeshFilter on the same object (nothing when there is none) with the
// renderer's materials, at the object's transform.
class MeshRenderer : public Renderer {
protected:
    std::shared_ptr<const Mesh> GetDrawnMesh() const override;
};

}  // namespace riposte::runtime
