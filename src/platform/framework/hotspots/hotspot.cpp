/*
 * Compares the target's distance with the radius each frame and raises an event only when the
 * result changes. Update and OnDisable both go through SetState, so activations and deactivations
 * alternate.
 */
#include "platform/framework/hotspots/hotspot.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {

void Hotspot::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        throw runtime::ArgumentError(
            "Hotspot::SetRadius: the radius must be finite and not negative");
    }
    m_Radius = radius;
}

void Hotspot::Update() {
    const runtime::SceneObject* target = m_Target.Get();
    if (target == nullptr || !target->ActiveInHierarchy()) {
        SetState(false);
        return;
    }
    const glm::vec3 offset = target->GetTransform().Position() - GetTransform().Position();
    // Squared lengths avoid a square root: offset (3, 0, 4) gives 25, which still counts at radius
    // 5.
    SetState(glm::dot(offset, offset) <= m_Radius * m_Radius);
}

void Hotspot::OnDisable() { SetState(false); }

void Hotspot::SetState(bool active) {
    if (active == m_IsActive) return;
    // Stored before the event, so handlers read the new state from IsActive.
    m_IsActive = active;
    (active ? onActivate : onDeactivate).Invoke();
}

}  // namespace riposte::framework
