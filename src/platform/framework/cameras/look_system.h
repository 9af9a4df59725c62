#pragma once

#include <glm/vec3.hpp>

#include "platform/framework/cameras/camera_shot_system.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
class Transform;
}

namespace riposte::framework {

// The look system of a LookShot: what the shot looks at (a target object, or none) and the
// point it looks at, the target's position plus a world-space offset.
class LookSystem : public CameraShotSystem {
public:
    // The key of look systems in a shot.
    static constexpr int ID = 1;

    // LookSystem::ID.
    int Id() const override { return ID; }

    // The object looked at; none by default and once it is destroyed.
    void SetTarget(runtime::SceneObject* target) { m_Target = target; }
    // The target's transform, or nullptr.
    runtime::Transform* GetLookTarget() const;

    // Added to the target's position; zero by default.
    const glm::vec3& Offset() const { return m_Offset; }
    void SetOffset(const glm::vec3& offset) { m_Offset = offset; }

    // The target's position plus the offset; the offset alone without a target.
    glm::vec3 GetLookPosition() const;

private:
    runtime::Ref<runtime::SceneObject> m_Target;
    glm::vec3 m_Offset{0.0f};
};

}  // namespace riposte::framework
