#pragma once

#include <glm/vec3.hpp>

namespace riposte::framework {

// What a hit reaction is told about the strike that caused it: the strike's direction in the
// struck character's own frame (zero when it has none, as for a synced reaction) and its power.
// A small value.
struct HitInput {
    glm::vec3 direction{0.0f};
    float power = 0.0f;
};

}  // namespace riposte::framework
