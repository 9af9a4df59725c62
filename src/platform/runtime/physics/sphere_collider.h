#pragma once

#include "platform/runtime/physics/collider.h"

namespace riposte::runtime {

// A solid ball. Its world radius is the radius times the largest absolute component of the
// object's lossy scale.
class SphereCollider final : public Collider {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;

    float Radius() const { return m_Radius; }
    // A negative or non-finite radius is an ArgumentError.
    void SetRadius(float radius);

protected:
    WorldShape ShapeAt(const ColliderPose& pose) const override;

private:
    float m_Radius = DEFAULT_RADIUS;
};

}  // namespace riposte::runtime
