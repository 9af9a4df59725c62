/*
 * Turns track settings into a LocationRef: GetLocation builds a TrackPlacement, then either wraps
 * it in a live location or evaluates it at once against the two transforms.
 */
#include "platform/framework/locations/track_location.h"

#include <optional>

#include "platform/framework/values/constant_getters.h"

namespace riposte::framework {

TrackLocation::TrackLocation() : m_Distance(GetNumberConstant::Create(1.0)) {}

LocationRef TrackLocation::GetLocation(const ScriptArgs& args, const runtime::SceneObject* from,
                                       const runtime::SceneObject* to) const {
    if (to == nullptr) return LocationRef();
    const TrackPlacement placement(static_cast<float>(m_Distance.Get(args)), m_Axes, m_Rotation);
    // The distance is already a plain number here, so a live location follows the transforms but
    // not later changes of the distance getter.
    if (m_Track) return LocationRef::Tracking(*to, placement);
    const glm::vec3 position = from != nullptr ? from->GetTransform().Position() : glm::vec3(0.0f);
    const runtime::Transform& target = to->GetTransform();
    std::optional<glm::quat> rotation;
    if (placement.HasRotation()) rotation = placement.GetRotation(position, target);
    return LocationRef(placement.GetPosition(position, target), rotation);
}

}  // namespace riposte::framework
