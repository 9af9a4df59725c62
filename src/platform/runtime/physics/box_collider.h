#pragma once

#include "platform/runtime/physics/collider.h"

namespace riposte::runtime {

// A solid box aligned with the object's local axes. Its world half-extents are half its size
// times the absolute lossy scale, axis by axis; it turns with the object's world rotation.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return m_Size; }
    // A negative or non-finite component is an ArgumentError.
    void SetSize(const glm::vec3& size);

protected:
    WorldShape ShapeAt(const ColliderPose& pose) const override;

private:
    glm::vec3 m_Size{1.0f};
};

}  // namespace riposte::runtime
