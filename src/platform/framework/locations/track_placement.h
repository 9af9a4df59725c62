#pragma once

#include <cstdint>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include "platform/runtime/serialization/enum_name.h"

namespace riposte::runtime {
class Transform;
}

namespace riposte::framework {

// How a tracked location turns: not at all, or from the target's position and rotation.
enum class TrackRotation : std::int32_t {
    None = 0,              // the location has no rotation
    TowardsTarget = 1,     // facing the target
    AwayFromTarget = 2,    // facing away from the target
    SameAsTarget = 3,      // the target's rotation
    OppositeOfTarget = 4,  // the target's rotation turned half round the vertical
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(TrackRotation);

// Where to stand relative to a target: `distance` away from it on the side of the object that
// asks ("from"), measured along the chosen axes only. A small value; the maths behind tracked
// locations (LocationRef) and track-location settings (TrackLocation).
class TrackPlacement {
public:
    // One unit away in the horizontal plane (axes X and Z), without rotation.
    TrackPlacement() = default;
    // `distance` away along the `axes` that are true, turned as `rotation` says.
    TrackPlacement(float distance, glm::bvec3 axes, TrackRotation rotation)
        : m_Distance(distance), m_Axes(axes), m_Rotation(rotation) {}

    // The settings, as built.
    float Distance() const { return m_Distance; }
    const glm::bvec3& Axes() const { return m_Axes; }
    TrackRotation Rotation() const { return m_Rotation; }

    // The position for an object at `from`: on each chosen axis, the target's coordinate plus
    // the distance along the direction from the target to `from` (the target's forward when the
    // two coincide on those axes); on the other axes, from's own coordinate.
    glm::vec3 GetPosition(const glm::vec3& from, const runtime::Transform& target) const;
    // False for TrackRotation::None.
    bool HasRotation() const { return m_Rotation != TrackRotation::None; }
    // The rotation for an object at `from` (identity for None). A rotation mode outside its
    // members is an ArgumentOutOfRangeError.
    glm::quat GetRotation(const glm::vec3& from, const runtime::Transform& target) const;

private:
    // The unit direction from the target towards `from` on the chosen axes; zero when neither
    // that nor the target's forward has a length on them.
    glm::vec3 Direction(const glm::vec3& from, const runtime::Transform& target) const;
    glm::vec3 OnAxes(const glm::vec3& value) const;

    float m_Distance = 1.0f;
    glm::bvec3 m_Axes{true, false, true};
    TrackRotation m_Rotation = TrackRotation::None;
};

}  // namespace riposte::framework
