/*
 * Builds LocationRef values from script arguments. Each Create goes through Ready, which allocates
 * the getter kind and wraps it in a ValueGetter, and the location is worked out later, when Get
 * runs. The self and target kinds share WhereIs, which copies a transform's position and rotation,
 * so later movement of the object doesn't show in the result. The track kind hands both objects to
 * its TrackLocation instead, and so may return a location that stays live.
 */
#include "platform/framework/locations/location_getters.h"

#include <memory>
#include <utility>

#include "platform/runtime/math/rotation.h"

namespace riposte::framework {
namespace {

template <class Kind, class... Args>
ValueGetter<LocationRef> Ready(Args&&... args) {
    return ValueGetter<LocationRef>(std::make_unique<Kind>(std::forward<Args>(args)...));
}

// Where `object` stands now; the empty location for none.
LocationRef WhereIs(const runtime::SceneObject* object) {
    if (object == nullptr) return LocationRef();
    const runtime::Transform& transform = object->GetTransform();
    return LocationRef(transform.Position(), transform.Rotation());
}

}  // namespace

ValueGetter<LocationRef> GetLocationNone::Create() { return Ready<GetLocationNone>(); }

LocationRef GetLocationNone::Get(const ScriptArgs& /*args*/) const { return LocationRef(); }

ValueGetter<LocationRef> GetLocationConstant::Create(OptionalValue<glm::vec3> position,
                                                     OptionalValue<glm::vec3> rotation) {
    return Ready<GetLocationConstant>(position, rotation);
}

LocationRef GetLocationConstant::Get(const ScriptArgs& /*args*/) const {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    // The two parts are independent. A disabled part stays nullopt, because a zero vector would
    // count as a real position at the origin and move the user there.
    if (m_Position.IsEnabled()) position = m_Position.Value();
    if (m_Rotation.IsEnabled()) rotation = runtime::EulerToQuaternion(m_Rotation.Value());
    return LocationRef(position, rotation);
}

ValueGetter<LocationRef> GetLocationSelf::Create() { return Ready<GetLocationSelf>(); }

LocationRef GetLocationSelf::Get(const ScriptArgs& args) const { return WhereIs(args.Self()); }

ValueGetter<LocationRef> GetLocationTarget::Create() { return Ready<GetLocationTarget>(); }

LocationRef GetLocationTarget::Get(const ScriptArgs& args) const { return WhereIs(args.Target()); }

ValueGetter<LocationRef> GetLocationTrack::Create() { return Ready<GetLocationTrack>(); }

LocationRef GetLocationTrack::Get(const ScriptArgs& args) const {
    return m_Location.GetLocation(args, args.Self(), args.Target());
}

}  // namespace riposte::framework
