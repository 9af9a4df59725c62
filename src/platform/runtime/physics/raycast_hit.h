#pragma once

#include <glm/glm.hpp>

namespace riposte::runtime {

class Collider;

// One collider struck by a ray: where, the surface normal there, and how far along the ray.
// `collider` is valid until that collider is destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace riposte::runtime
