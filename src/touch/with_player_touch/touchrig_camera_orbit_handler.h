#pragma once

#include <glm/vec2.hpp>

#include "touch/with_player_touch/touchrig_stick_handler.h"

namespace riposte::touch {

// The camera-orbit stick's handler: the stick handler's steps, with presses and drags ignored
// unless the finger rule lets this finger orbit (isAllowedOrbit), and drags passed on with the
// chosen axes of their position negated (so the press, which runs the drag step first, also
// passes and places the surface at the negated position). Releases always run.
class TouchrigCameraOrbitHandler final : public TouchrigStickHandler {
public:
    // Negate the x (y) component of positions passed to the stick; false by default.
    bool invertXAxis = false;
    bool invertYAxis = false;

    // The base steps, only while isAllowedOrbit().
    void OnPointerDown(runtime::PointerEventData& eventData) override;
    // Places the handle, then passes the drag with its position negated (isInvert), only while
    // isAllowedOrbit().
    void OnDrag(runtime::PointerEventData& eventData) override;

    // Whether a finger may orbit now, by the touches on the screen this frame and whether the
    // registered player steers: with the stick idle, fewer than 2 or more than 3 touches; while
    // steering, exactly 2; in the editor, no touch at all (mouse testing). False without a
    // registered player.
    bool isAllowedOrbit() const;
    // The event's position with the chosen axes negated.
    glm::vec2 isInvert(const runtime::PointerEventData& eventData) const;
};

}  // namespace riposte::touch
