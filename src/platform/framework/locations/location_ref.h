#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/framework/locations/track_placement.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// A place to put an object: an optional position and an optional rotation, either fixed when
// the location was made or tracked live from a target object. Every question names the object
// the location is for (the "user"): a tracked location places that object relative to the
// target as its TrackPlacement says, read at the moment of asking. A small value; a tracked
// location reads as having nothing once its target is destroyed.
class LocationRef {
public:
    // The empty location: no position and no rotation.
    LocationRef() = default;
    // A fixed location with either part, both or neither.
    LocationRef(std::optional<glm::vec3> position, std::optional<glm::quat> rotation)
        : m_Position(position), m_Rotation(rotation) {}
    // A location that follows `target` live, placing its user as `placement` says.
    static LocationRef Tracking(const runtime::SceneObject& target, TrackPlacement placement);

    // Whether the location gives `user` a position: always for a fixed position; for a tracked
    // location while its target exists and there is a user.
    bool HasPosition(const runtime::SceneObject* user) const;
    // The position for `user`; the origin when there is none.
    glm::vec3 GetPosition(const runtime::SceneObject* user) const;
    // Whether the location gives `user` a rotation (as HasPosition, and only when a tracked
    // location's placement turns).
    bool HasRotation(const runtime::SceneObject* user) const;
    // The rotation for `user`; identity when there is none.
    glm::quat GetRotation(const runtime::SceneObject* user) const;

private:
    // The live target of a tracked location, or nullptr (fixed, or its target destroyed).
    const runtime::SceneObject* Tracked(const runtime::SceneObject* user) const;

    std::optional<glm::vec3> m_Position;
    std::optional<glm::quat> m_Rotation;
    runtime::Ref<const runtime::SceneObject> m_Target;
    TrackPlacement m_Placement;
};

}  // namespace riposte::framework
