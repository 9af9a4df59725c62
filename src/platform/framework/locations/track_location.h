#pragma once

#include <utility>

#include <glm/glm.hpp>

#include "platform/framework/locations/location_ref.h"
#include "platform/framework/locations/track_placement.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// Designer settings of a track location: stand `m_Distance` away from a target object, on the
// side of another object, measured along the chosen axes, optionally turned; either placed once
// when read or tracking the target live. Move-only (it owns its distance getter).
class TrackLocation {
public:
    // Distance constant 1, axes X and Z, not tracking, no rotation.
    TrackLocation();

    // The location of `from` relative to `to`, with the distance read against `args`: without
    // tracking a fixed location computed now (at from's position, the origin when from is none);
    // with tracking a live location that places whichever object asks. The empty location when
    // `to` is none.
    LocationRef GetLocation(const ScriptArgs& args, const runtime::SceneObject* from,
                            const runtime::SceneObject* to) const;

    // Authoring.
    void SetDistance(ValueGetter<double> distance) { m_Distance = std::move(distance); }
    void SetAxes(glm::bvec3 axes) { m_Axes = axes; }
    void SetTrack(bool track) { m_Track = track; }
    void SetRotation(TrackRotation rotation) { m_Rotation = rotation; }

    // Written as {"m_Distance", "m_Axes": {"x", "y", "z"}, "m_Track", "m_Rotation"}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Distance", m_Distance);
        visitor.Visit("m_Axes", m_Axes);
        visitor.Visit("m_Track", m_Track);
        visitor.Visit("m_Rotation", m_Rotation);
    }

private:
    ValueGetter<double> m_Distance;
    glm::bvec3 m_Axes{true, false, true};
    bool m_Track = false;
    TrackRotation m_Rotation = TrackRotation::None;
};

}  // namespace riposte::framework
