#pragma once

#include "platform/runtime/physics/collider.h"

namespace riposte::runtime {

// The local axis a capsule lies along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// A solid capsule along one local axis: `Height` is its whole length, caps included, so the
// segment between the cap centres is Height − 2·Radius long; a height below twice the radius
// makes it a sphere. In world space the radius is scaled by the larger of the two other axes'
// absolute scales and the height by the absolute scale of its own axis.
class CapsuleCollider final : public Collider {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;
    static constexpr float DEFAULT_HEIGHT = 2.0f;

    float Radius() const { return m_Radius; }
    // A negative or non-finite radius is an ArgumentError.
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    // A negative or non-finite height is an ArgumentError.
    void SetHeight(float height);
    CapsuleDirection Direction() const { return m_Direction; }
    // A value other than X, Y or Z is an ArgumentOutOfRangeError.
    void SetDirection(CapsuleDirection direction);

protected:
    WorldShape ShapeAt(const ColliderPose& pose) const override;

private:
    float m_Radius = DEFAULT_RADIUS;
    float m_Height = DEFAULT_HEIGHT;
    CapsuleDirection m_Direction = CapsuleDirection::Y;
};

}  // namespace riposte::runtime
