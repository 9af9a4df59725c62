/*
 * Computes where an object stands and how it turns relative to a target. Both answers rest on
 * Direction, which flattens the offset from the target onto the chosen axes and normalizes it.
 * GetPosition scales that by the distance, while the two facing modes of GetRotation use it or its
 * negation.
 */
#include "platform/framework/locations/track_placement.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::framework {

glm::vec3 TrackPlacement::OnAxes(const glm::vec3& value) const {
    return {m_Axes.x ? value.x : 0.0f, m_Axes.y ? value.y : 0.0f, m_Axes.z ? value.z : 0.0f};
}

glm::vec3 TrackPlacement::Direction(const glm::vec3& from, const runtime::Transform& target) const {
    glm::vec3 direction = OnAxes(from - target.Position());
    // With `from` straight above the target and axes X and Z, the flattened offset is zero, so the
    // target's forward picks the side. If that vanishes too, zero is returned, since normalizing
    // it would divide by zero.
    if (runtime::IsZero(direction)) direction = OnAxes(target.Forward());
    return runtime::IsZero(direction) ? glm::vec3(0.0f) : glm::normalize(direction);
}

glm::vec3 TrackPlacement::GetPosition(const glm::vec3& from,
                                      const runtime::Transform& target) const {
    // Example with axes X and Z and distance 2: target (10, 0, 0) and from (13, 5, 4) give the
    // flat offset (3, 0, 4), the direction (0.6, 0, 0.8) and placed (11.2, 0, 1.6). Y is not
    // chosen, so from's 5 is kept: (11.2, 5, 1.6).
    const glm::vec3 placed = target.Position() + Direction(from, target) * m_Distance;
    return {m_Axes.x ? placed.x : from.x, m_Axes.y ? placed.y : from.y,
            m_Axes.z ? placed.z : from.z};
}

glm::quat TrackPlacement::GetRotation(const glm::vec3& from,
                                      const runtime::Transform& target) const {
    switch (m_Rotation) {
        case TrackRotation::None:
            return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        case TrackRotation::TowardsTarget:
            return runtime::LookRotation(-Direction(from, target));
        case TrackRotation::AwayFromTarget:
            return runtime::LookRotation(Direction(from, target));
        case TrackRotation::SameAsTarget:
            return target.Rotation();
        case TrackRotation::OppositeOfTarget:
            // Multiplying on the right applies the half turn first, in the target's own frame.
            return target.Rotation() * runtime::AngleAxis(180.0f, runtime::VECTOR_UP);
    }
    runtime::ThrowOutOfRange("TrackRotation", static_cast<long long>(m_Rotation));
}

std::span<const runtime::EnumName> EnumNamesOf(TrackRotation) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(TrackRotation::None, "None"),
        runtime::Named(TrackRotation::TowardsTarget, "TowardsTarget"),
        runtime::Named(TrackRotation::AwayFromTarget, "AwayFromTarget"),
        runtime::Named(TrackRotation::SameAsTarget, "SameAsTarget"),
        runtime::Named(TrackRotation::OppositeOfTarget, "OppositeOfTarget"),
    };
    return NAMES;
}

}  // namespace riposte::framework
