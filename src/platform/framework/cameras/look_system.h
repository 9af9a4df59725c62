#pragma once

#include <utility>

#include <glm/vec3.hpp>

#include "platform/framework/cameras/camera_shot_system.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::runtime {
class SceneObject;
class Transform;
}  // namespace riposte::runtime

namespace riposte::framework {

// The look system of a LookShot: what the shot looks at (a target object, or none) and the
// point it looks at, the target's position plus a world-space offset. Both are designer-set
// getters read afresh at each call against the shot's args, so a target or an offset that
// moves (the player, a point between two fighters) is followed frame by frame.
class LookSystem : public CameraShotSystem {
public:
    // The key of look systems in a shot.
    static constexpr int ID = 1;

    // LookSystem::ID.
    int Id() const override { return ID; }

    // The object looked at; none by default (no kind).
    void SetTarget(ValueGetter<runtime::Ref<runtime::SceneObject>> target) {
        m_Target = std::move(target);
    }
    // The target's transform for these args, or nullptr when it yields none.
    runtime::Transform* GetLookTarget(const ScriptArgs& args) const;

    // Added to the target's position; zero by default (no kind).
    void SetOffset(ValueGetter<glm::vec3> offset) { m_Offset = std::move(offset); }

    // The target's position plus the offset; the offset alone without a target.
    glm::vec3 GetLookPosition(const ScriptArgs& args) const;

private:
    ValueGetter<runtime::Ref<runtime::SceneObject>> m_Target;
    ValueGetter<glm::vec3> m_Offset;
};

}  // namespace riposte::framework
