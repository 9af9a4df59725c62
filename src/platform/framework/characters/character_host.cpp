/*
 * Ties a character's parts to one clock and one per-frame update. Update takes the root motion
 * returned by the gestures, hands it to m_Motion, and then lets the state layers drop what has
 * ended. CurrentTime follows the chosen time mode and is the clock against which the layers time
 * their stops.
 */
#include "platform/framework/characters/character_host.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

CharacterHost::CharacterHost()
    : m_Motion(*this), m_Gestures(*this), m_StateLayers(*this), m_Combat(*this), m_Dash(*this) {}

double CharacterHost::CurrentTime() const {
    const runtime::Time& time = GetWorld().GetTime();
    switch (m_TimeMode) {
        case runtime::TimeMode::Game:
            return time.GameTime();
        case runtime::TimeMode::Unscaled:
            return time.UnscaledTime();
    }
    runtime::ThrowOutOfRange("TimeMode", static_cast<long long>(m_TimeMode));
}

glm::vec3 CharacterHost::FeetPosition() const {
    // The offset is along world up, whatever the character's rotation: a pivot at y 3 with height
    // 1 puts the feet at y 2.
    return GetTransform().Position() - glm::vec3(0.0f, m_PivotHeight, 0.0f);
}

void CharacterHost::Update() {
    ApplyRootMotion(m_Gestures.Update());
    m_StateLayers.Update();
}

// The clip's motion is in the character's frame: it moves along the character's facing before
// the turn of the same update.
void CharacterHost::ApplyRootMotion(const RootMotion& motion) {
    const glm::quat rotation = GetTransform().Rotation();
    // For a character turned 90 degrees about y, a clip motion of (0, 0, 1) becomes a move along
    // +x.
    if (m_RootMotionPosition && motion.translation != glm::vec3(0.0f)) {
        m_Motion.MoveBy(rotation * motion.translation);
    }
    if (m_RootMotionRotation && motion.turnDegrees != 0.0f) {
        const glm::quat turn =
            glm::angleAxis(glm::radians(motion.turnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
        // With the turn on the left, it is about world up, not the character's own tilted axis.
        m_Motion.SetRotation(turn * rotation);
    }
}

}  // namespace riposte::framework
