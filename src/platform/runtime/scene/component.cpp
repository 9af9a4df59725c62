/*
 * Reaches the transform through the owner, and stores a changed enabled flag before the World
 * refreshes the component.
 */
#include "platform/runtime/scene/component.h"

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

Transform& Component::GetTransform() const { return m_Owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    GetWorld().RefreshComponent(*this);
}

}  // namespace riposte::runtime
