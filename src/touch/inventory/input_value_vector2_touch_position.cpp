/*
 * Reads a pointer position from the primary touch while it is in progress and from ReadInputAction
 * otherwise; Create supplies a property built on the mouse position source.
 */
#include "touch/inventory/input_value_vector2_touch_position.h"

#include <memory>

#include "platform/framework/input/pointer_input_sources.h"
#include "platform/runtime/world/world.h"

namespace riposte::touch {

glm::vec2 InputValueVector2TouchPosition::Read(runtime::World& world) {
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    // The null test must come first; an ended touch falls through to ReadInputAction.
    if (touchscreen != nullptr && touchscreen->PrimaryTouch().IsInProgress()) {
        return touchscreen->PrimaryTouch().Position();
    }
    return ReadInputAction(world);
}

framework::Vector2InputProperty InputValueVector2TouchPosition::Create() {
    return framework::Vector2InputProperty(
        std::make_unique<framework::InputVector2MousePosition>());
}

}  // namespace riposte::touch
