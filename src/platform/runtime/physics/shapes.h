#pragma once

#include <variant>

#include <glm/glm.hpp>

#include "platform/runtime/physics/aabb.h"

// Solid shapes in world space: the exact geometry that queries test against. Sizes are never
// negative; a zero size is a point, a segment or a flat box.
namespace riposte::runtime {

// The points within `radius` of the centre.
struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

// The points within `radius` of the segment from point0 to point1 (the end caps are
// hemispheres). Equal end points make it a sphere.
struct Capsule {
    glm::vec3 point0{0.0f};
    glm::vec3 point1{0.0f};
    float radius = 0.0f;
};

// An oriented box: `axes` holds its unit local axes as columns (a rotation), `halfExtents` its
// half size along each of them.
struct Box {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};

    // A world point in the box's own frame (centre at the origin, axes along X, Y, Z).
    glm::vec3 ToLocal(const glm::vec3& point) const { return (point - center) * axes; }
    // A point of the box's frame back in world space.
    glm::vec3 ToWorld(const glm::vec3& local) const { return center + axes * local; }
};

// The world shape of one collider.
using WorldShape = std::variant<Sphere, Capsule, Box>;

// The tight axis-aligned bounds of each shape.
Aabb BoundsOf(const Sphere& sphere);
Aabb BoundsOf(const Capsule& capsule);
Aabb BoundsOf(const Box& box);
Aabb BoundsOf(const WorldShape& shape);

}  // namespace riposte::runtime
