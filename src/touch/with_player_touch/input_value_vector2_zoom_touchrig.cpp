/*
 * Turns this frame's two-finger pinch into a vertical step for a zooming camera. Each read starts
 * afresh from the player registry and the touchscreen, lets FingerRule pick the two fingers, and
 * gives zero as soon as one of these is absent.
 */
#include "touch/with_player_touch/input_value_vector2_zoom_touchrig.h"

#include "platform/framework/input/player_registry.h"
#include "platform/runtime/world/world.h"
#include "touch/finger_rule.h"

namespace riposte::touch {

glm::vec2 InputValueVector2ZoomTouchrig::GetInputZoomValue(runtime::World& world) const {
    const framework::PlayerRegistry& players = framework::PlayerRegistry::Get(world);
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    if (players.Player() == nullptr || touchscreen == nullptr) return glm::vec2(0.0f);
    const bool steering = FingerRule::IsSteering(players.PlayerCharacter());
    const int touches = FingerRule::GetActiveTouches(*touchscreen);
    const std::optional<PinchPair> pinch = FingerRule::PinchFingers(touches, steering);
    if (!pinch) return glm::vec2(0.0f);
    // The pair numbers fingers among the active touches, not slots, so each must be mapped to a
    // slot before Touch can be called.
    const std::optional<int> firstSlot = FingerRule::ActiveSlot(*touchscreen, pinch->m_First);
    const std::optional<int> secondSlot = FingerRule::ActiveSlot(*touchscreen, pinch->m_Second);
    if (!firstSlot || !secondSlot) return glm::vec2(0.0f);
    const runtime::TouchState& first = touchscreen->Touch(*firstSlot);
    const runtime::TouchState& second = touchscreen->Touch(*secondSlot);
    const double change = FingerRule::PinchChange(
        first.Position(), first.Delta(), second.Position(), second.Delta(), zoomSensitivity);
    // At the default sensitivity of 0.1 the step is 0.01 up or down, and the finger distance must
    // change by at least 0.1 to give one.
    return glm::vec2(0.0f, static_cast<float>(FingerRule::PinchStep(change, zoomSensitivity)));
}

}  // namespace riposte::touch
