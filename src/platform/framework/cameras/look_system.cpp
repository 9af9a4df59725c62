#include "platform/framework/cameras/look_system.h"

#include "platform/runtime/scene/transform.h"

namespace riposte::framework {

runtime::Transform* LookSystem::GetLookTarget() const {
    runtime::SceneObject* target = m_Target.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

glm::vec3 LookSystem::GetLookPosition() const {
    const runtime::Transform* target = GetLookTarget();
    return target != nullptr ? target->Position() + m_Offset : m_Offset;
}

}  // namespace riposte::framework
