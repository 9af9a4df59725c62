#pragma once

#include <glm/vec3.hpp>

namespace riposte::runtime {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace riposte::runtime
