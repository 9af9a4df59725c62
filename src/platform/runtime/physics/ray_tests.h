#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/math/ray.h"
#include "platform/runtime/physics/shapes.h"

// Exact ray tests against the collider shapes. A ray reports where it first enters a shape, at
// most maxDistance along it (inclusive); a ray that starts inside a shape does not hit it.
namespace riposte::runtime {

// Where a ray enters a shape: the distance along it and the unit surface normal there.
struct RayShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// The smaller root of |origin + t·direction − centre|² = radius².
bool Raycast(const Ray& ray, const Sphere& sphere, float maxDistance, RayShapeHit& hit);
// The first entry into the union of the two end spheres and the side of the cylinder between
// them (entries through a cylinder's flat end lie inside an end sphere, so they are covered).
bool Raycast(const Ray& ray, const Capsule& capsule, float maxDistance, RayShapeHit& hit);
// Slabs in the box's frame: the latest entry over the three axes, before the earliest exit;
// the normal is the face of the latest entry.
bool Raycast(const Ray& ray, const Box& box, float maxDistance, RayShapeHit& hit);
bool Raycast(const Ray& ray, const WorldShape& shape, float maxDistance, RayShapeHit& hit);

}  // namespace riposte::runtime
