/*
 * Works out the look target and the look point, evaluating the getters on each call and caching
 * nothing.
 */
#include "platform/framework/cameras/look_system.h"

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::framework {

runtime::Transform* LookSystem::GetLookTarget(const ScriptArgs& args) const {
    runtime::SceneObject* target = m_Target.Get(args).Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

glm::vec3 LookSystem::GetLookPosition(const ScriptArgs& args) const {
    const runtime::Transform* target = GetLookTarget(args);
    const glm::vec3 offset = m_Offset.Get(args);
    // A target at (1, 2, 3) with offset (0, 1, 0) gives (1, 3, 3), however the target is rotated.
    return target != nullptr ? target->Position() + offset : offset;
}

}  // namespace riposte::framework
