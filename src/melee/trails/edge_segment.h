#pragma once

#include <glm/vec3.hpp>

namespace riposte::melee {

// Two world points of one sampled blade edge: A follows the trail's point A, B its point B.
struct EdgeSegment {
    glm::vec3 A{0.0f};
    glm::vec3 B{0.0f};
};

}  // namespace riposte::melee
