/*
 * Answers which position and rotation a location gives a particular user. A fixed part wins and is
 * returned as it is; otherwise Tracked finds the target and the placement works out the answer
 * from both transforms at that moment. Nothing is cached, so two users of one tracked location can
 * get different places.
 */
#include "platform/framework/locations/location_ref.h"

namespace riposte::framework {

LocationRef LocationRef::Tracking(const runtime::SceneObject& target, TrackPlacement placement) {
    LocationRef location;
    location.m_Target = runtime::Ref<const runtime::SceneObject>(target);
    location.m_Placement = placement;
    return location;
}

const runtime::SceneObject* LocationRef::Tracked(const runtime::SceneObject* user) const {
    // A null user makes a tracked location read as having nothing. The getters lean on this: a
    // non-null result also proves that `user` may be dereferenced.
    return user != nullptr ? m_Target.Get() : nullptr;
}

bool LocationRef::HasPosition(const runtime::SceneObject* user) const {
    return m_Position.has_value() || Tracked(user) != nullptr;
}

glm::vec3 LocationRef::GetPosition(const runtime::SceneObject* user) const {
    if (m_Position) return *m_Position;
    const runtime::SceneObject* target = Tracked(user);
    if (target == nullptr) return glm::vec3(0.0f);
    return m_Placement.GetPosition(user->GetTransform().Position(), target->GetTransform());
}

bool LocationRef::HasRotation(const runtime::SceneObject* user) const {
    return m_Rotation.has_value() || (Tracked(user) != nullptr && m_Placement.HasRotation());
}

glm::quat LocationRef::GetRotation(const runtime::SceneObject* user) const {
    if (m_Rotation) return *m_Rotation;
    const runtime::SceneObject* target = Tracked(user);
    if (target == nullptr) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return m_Placement.GetRotation(user->GetTransform().Position(), target->GetTransform());
}

}  // namespace riposte::framework
