/*
 * Wires a look system and an orbit system together, then mostly forwards: rotation, gizmos and
 * serialized fields go to the orbit system. The ignore list instead starts from the look system's
 * target and follows that character's combat state to its opponent.
 */
#include "melee/cameras/shot_type_soft_lock.h"

#include <memory>

#include "melee/properties/get_direction_melee_character_target.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee {

// The shot's system list takes the new system over; the member is only a typed pointer to it and
// must not be deleted here.
ShotTypeSoftLock::ShotTypeSoftLock()
    : m_ShotSystemSoftLock(
          static_cast<ShotSystemSoftLock*>(&AddSystem(std::make_unique<ShotSystemSoftLock>()))) {
    GetLookSystem().SetTarget(framework::GetGameObjectPlayer::Create());
    GetLookSystem().SetOffset(GetDirectionMeleeCharacterTarget::Create());
}

void ShotTypeSoftLock::AddRotation(float pitch, float yaw) {
    // Only the target moves, so calls between updates add up. With the default 60-degree range, 25
    // plus 10 stays 35 until the next update clamps it to 30.
    m_ShotSystemSoftLock->SetPitch(m_ShotSystemSoftLock->Pitch() + pitch);
    m_ShotSystemSoftLock->SetYaw(m_ShotSystemSoftLock->Yaw() + yaw);
}

const std::array<runtime::Transform*, 2>& ShotTypeSoftLock::Ignore() const {
    // Cleared first, so the early returns cannot hand out pointers from an earlier call.
    m_Ignore = {nullptr, nullptr};
    runtime::Transform* target = GetLookSystem().GetLookTarget(Args());
    if (target == nullptr) return m_Ignore;
    const auto* character = target->GetSceneObject().GetComponent<framework::CharacterHost>();
    if (character == nullptr) return m_Ignore;
    m_Ignore[0] = target;
    runtime::SceneObject* opponent = character->GetCombat().PrimaryTarget();
    m_Ignore[1] = opponent != nullptr ? &opponent->GetTransform() : nullptr;
    return m_Ignore;
}

void ShotTypeSoftLock::GetIgnoreTransforms(std::vector<runtime::Transform*>& out) const {
    for (runtime::Transform* transform : Ignore()) {
        if (transform != nullptr) out.push_back(transform);
    }
}

void ShotTypeSoftLock::OnDrawGizmos(runtime::DebugDraw& draw) const {
    m_ShotSystemSoftLock->OnDrawGizmos(*this, draw);
}

void ShotTypeSoftLock::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_ShotSystemSoftLock", *m_ShotSystemSoftLock);
}

}  // namespace riposte::melee
