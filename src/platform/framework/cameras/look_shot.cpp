/*
 * Turns a shot to face its look system's point, once the systems have updated for the frame.
 */
#include "platform/framework/cameras/look_shot.h"

#include <memory>

#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/math/rotation.h"

namespace riposte::framework {

LookShot::LookShot()
    : m_Look(static_cast<LookSystem*>(&AddSystem(std::make_unique<LookSystem>()))) {}

void LookShot::OnAfterUpdate() {
    const ScriptArgs args = Args();
    // Without a target, GetLookPosition returns the bare offset, which would be taken for a point
    // in the world.
    if (m_Look->GetLookTarget(args) == nullptr) return;
    const glm::vec3 forward = m_Look->GetLookPosition(args) - Position();
    // A zero vector gives no direction to face.
    if (runtime::IsZero(forward)) return;
    SetRotation(runtime::LookRotation(forward));
}

}  // namespace riposte::framework
