/*
 * Gates the stick handler's press and drag steps behind a touch-count rule and negates the chosen
 * position axes on the way to the stick.
 */
#include "touch/with_player_touch/touchrig_camera_orbit_handler.h"

#include "platform/framework/input/player_registry.h"
#include "platform/runtime/world/world.h"
#include "touch/finger_rule.h"

namespace riposte::touch {

void TouchrigCameraOrbitHandler::OnPointerDown(runtime::PointerEventData& eventData) {
    if (!isAllowedOrbit()) return;
    // The base step calls the virtual OnDrag, so the override below runs within a press and checks
    // the rule again.
    TouchrigStickHandler::OnPointerDown(eventData);
}

void TouchrigCameraOrbitHandler::OnDrag(runtime::PointerEventData& eventData) {
    if (!isAllowedOrbit()) return;
    PlaceHandle();
    // Written back into the caller's event, so whatever reads it later sees the changed position;
    // with invertXAxis, (300, 200) becomes (-300, 200). A second pass over the same event would
    // undo the change.
    eventData.position = isInvert(eventData);
    ForwardDrag(eventData);
}

bool TouchrigCameraOrbitHandler::isAllowedOrbit() const {
    runtime::World& world = GetWorld();
    const framework::PlayerRegistry& players = framework::PlayerRegistry::Get(world);
    if (players.Player() == nullptr) return false;
    const framework::CharacterHost* character = players.PlayerCharacter();
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    // A missing touchscreen counts as zero touches, which an idle character's rule below accepts.
    const int touches = touchscreen != nullptr ? touchscreen->FrameTouchCount() : 0;
    if (character != nullptr) {
        const bool steering = FingerRule::IsSteering(character);
        if (!steering && (touches < 2 || touches > 3)) return true;
        if (steering && touches == 2) return true;
    }
    // Also reached when the player has no character or the finger rule refuses.
    return touches == 0 && world.Application().IsEditor();
}

glm::vec2 TouchrigCameraOrbitHandler::isInvert(const runtime::PointerEventData& eventData) const {
    glm::vec2 position = eventData.position;
    if (invertXAxis) position.x = -position.x;
    if (invertYAxis) position.y = -position.y;
    return position;
}

}  // namespace riposte::touch
