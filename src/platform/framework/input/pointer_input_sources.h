#pragma once

#include <glm/vec2.hpp>

#include "platform/framework/input/vector2_input_source.h"

namespace riposte::framework {

// The secondary motion of a desktop build: the mouse's movement this frame in pixels, the
// orbit input of a camera shot when no finger source is chosen.
class InputVector2MotionSecondary final : public Vector2InputSource {
public:
    // The mouse's delta this frame.
    glm::vec2 Read(runtime::World& world) override;
};

// The mouse pointer's position this frame in screen pixels (origin lower left).
class InputVector2MousePosition final : public Vector2InputSource {
public:
    // The mouse's position this frame.
    glm::vec2 Read(runtime::World& world) override;
};

}  // namespace riposte::framework
