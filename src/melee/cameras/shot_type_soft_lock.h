#pragma once

#include <array>
#include <vector>

#include "melee/cameras/shot_system_soft_lock.h"
#include "platform/framework/cameras/look_shot.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {
class DebugDraw;
class Transform;
}  // namespace riposte::runtime

namespace riposte::melee {

// The fight camera's shot: looks at the player, shifted halfway towards its primary target
// (GetDirectionMeleeCharacterTarget as look offset), from the orbit its ShotSystemSoftLock
// places it on. Its systems are the look system and then the soft-lock system, so each frame
// the orbit places the shot before the look turns it. Both systems live as long as the shot.
class ShotTypeSoftLock final : public framework::LookShot {
public:
    // Looks at the registered player with the halfway offset; creates the soft-lock system.
    ShotTypeSoftLock();

    // The shot's soft-lock system.
    ShotSystemSoftLock& SoftLock() const { return *m_ShotSystemSoftLock; }

    // Adds to the soft-lock system's target pitch and yaw, in degrees.
    void AddRotation(float pitch, float yaw);

    // The transforms the camera's obstacle tests skip: slot 0 the look target, slot 1 its
    // primary target's transform (nullptr when it has none); both nullptr without a look
    // target or when it is no character. Refreshed at each call; the same array every time.
    const std::array<runtime::Transform*, 2>& Ignore() const;
    // Appends the non-empty slots of Ignore().
    void GetIgnoreTransforms(std::vector<runtime::Transform*>& out) const override;

    // Editor drawing: the soft-lock system's (see ShotSystemSoftLock::OnDrawGizmos).
    void OnDrawGizmos(runtime::DebugDraw& draw) const;

    // The serialized fields: m_ShotSystemSoftLock.
    void Fields(runtime::FieldVisitor& visitor);

private:
    ShotSystemSoftLock* m_ShotSystemSoftLock;
    // Reused by every Ignore() call.
    mutable std::array<runtime::Transform*, 2> m_Ignore{};
};

}  // namespace riposte::melee
