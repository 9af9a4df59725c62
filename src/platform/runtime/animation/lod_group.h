#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/rendering/renderer.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::runtime {

// One level of detail: the renderers shown at that level and the screen height (a fraction of
// the screen, 0 to 1) below which the group moves on to the next level.
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    // Renderers held by handle: a destroyed one reads as none and is skipped.
    std::vector<Ref<Renderer>> renderers;
};

// Groups the renderers of one object by level of detail and keeps the box the levels are
// measured by: a reference point in the group's local space and a size (the box's largest side).
// No level is chosen here: the stand-in has no camera, so every renderer draws. It has no
// per-frame work.
class LODGroup : public Component {
public:
    // The levels, most detailed first.
    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    void SetLODs(std::vector<LOD> lods) { m_LODs = std::move(lods); }
    int GetLODCount() const { return static_cast<int>(m_LODs.size()); }

    // The centre of the measured box, in this object's local space.
    const glm::vec3& GetLocalReferencePoint() const { return m_LocalReferencePoint; }
    void SetLocalReferencePoint(const glm::vec3& point) { m_LocalReferencePoint = point; }
    // The size of the measured box in this object's local units; negative sizes are kept as 0.
    float GetSize() const { return m_Size; }
    void SetSize(float size) { m_Size = size > 0.0f ? size : 0.0f; }

    // Measures the box around the bounds of every live renderer of every level, seen from this
    // object: the reference point becomes its centre and the size its largest side. A skinned
    // renderer's box is its local bounds in its root bone's space (its own without a root bone);
    // a mesh renderer's is its mesh's bounds; other renderers add nothing. Without any box the
    // point and size are left as they were.
    void RecalculateBounds();

private:
    std::vector<LOD> m_LODs;
    glm::vec3 m_LocalReferencePoint{0.0f};
    float m_Size = 1.0f;
};

}  // namespace riposte::runtime
