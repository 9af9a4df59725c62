/*
 * Gives the movement of the one finger that FingerRule lets drag while a player is registered, or
 * zero when there is no such finger or it lies outside the region.
 */
#include "touch/with_player_touch/with_player_touch_sources.h"

#include "platform/framework/input/player_registry.h"
#include "touch/finger_rule.h"

namespace riposte::touch {

glm::vec2 DragTouchWithPlayer(runtime::World& world, TouchRegion region) {
    const framework::PlayerRegistry& players = framework::PlayerRegistry::Get(world);
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    if (players.Player() == nullptr || touchscreen == nullptr) return glm::vec2(0.0f);
    const int touches = FingerRule::GetActiveTouches(*touchscreen);
    const bool steering = FingerRule::IsSteering(players.PlayerCharacter());
    const std::optional<int> finger = FingerRule::DragFinger(touches, steering);
    // DragFinger's result counts active touches, so it is mapped to a slot before use.
    const std::optional<int> slot =
        finger ? FingerRule::ActiveSlot(*touchscreen, *finger) : std::nullopt;
    if (!slot) return glm::vec2(0.0f);
    const runtime::TouchState& touch = touchscreen->Touch(*slot);
    // Tests where the finger is now, not where it came down, so a drag that leaves the region
    // reads as zero from then on.
    if (!IsInRegion(region, touch.Position(), HalfScreen(world.GetScreen()))) {
        return glm::vec2(0.0f);
    }
    return touch.Delta();
}

}  // namespace riposte::touch
