/*
 * Reads the mouse of the given World directly on each call, keeping no state and needing no
 * startup or update hook.
 */
#include "platform/framework/input/pointer_input_sources.h"

#include "platform/runtime/world/world.h"

namespace riposte::framework {

glm::vec2 InputVector2MotionSecondary::Read(runtime::World& world) {
    return world.GetInput().GetMouse().Delta();
}

glm::vec2 InputVector2MousePosition::Read(runtime::World& world) {
    return world.GetInput().GetMouse().Position();
}

}  // namespace riposte::framework
