/*
 * Finds where a ray first enters a sphere, capsule or box, giving the distance and surface normal.
 * The sphere and capsule tests turn away an origin strictly inside the shape before solving
 * quadratics for the entry; the box test clips the ray against three slabs and rejects a negative
 * entry. A capsule combines two balls and a cylinder side, and a WorldShape goes to the test of
 * the shape it holds. The output is written only on a hit.
 */
#include "platform/runtime/physics/ray_tests.h"

#include <cmath>
#include <limits>

#include "platform/runtime/physics/closest_points.h"

namespace riposte::runtime {
namespace {

// The first entry, for a ray whose origin is known to lie outside the sphere.
bool RaycastBall(const Ray& ray, const glm::vec3& center, float radius, float maxDistance,
                 RayShapeHit& hit) {
    // The quadratic has no leading coefficient, so the direction must be a unit vector. From (-3,
    // 0, 0) along +X at a unit ball on the origin, b = -3, c = 8, the discriminant is 1 and the
    // distance 2.
    const glm::vec3 offset = ray.origin - center;
    const float b = glm::dot(offset, ray.direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    if (b > 0.0f) return false;  // heading away from a sphere it starts outside of
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    // Rounding can push the root just below zero when the origin lies on the surface; the clamp
    // keeps that hit.
    const float distance = std::max(0.0f, -b - std::sqrt(discriminant));
    if (distance > maxDistance) return false;
    hit.distance = distance;
    // A zero radius would divide by zero, so a point reports the reversed ray.
    hit.normal = radius > 0.0f ? (ray.PointAt(distance) - center) / radius : -ray.direction;
    return true;
}

// The first entry into the side of the cylinder of `radius` around the segment, within the
// segment's length, for a ray whose origin lies outside that cylinder.
bool RaycastCylinderSide(const Ray& ray, const Capsule& capsule, float maxDistance,
                         RayShapeHit& hit) {
    const glm::vec3 axis = capsule.point1 - capsule.point0;
    const float length = std::sqrt(glm::dot(axis, axis));
    if (length * length <= DEGENERATE_SEGMENT_SQR_LENGTH) return false;
    const glm::vec3 unit = axis / length;
    const glm::vec3 offset = ray.origin - capsule.point0;
    // Both vectors with their component along the axis removed: a 2D circle test.
    const glm::vec3 radial = offset - unit * glm::dot(offset, unit);
    const glm::vec3 sweep = ray.direction - unit * glm::dot(ray.direction, unit);
    // Removing the axial part shortens the sweep, so unlike the ball test this one must keep the
    // leading coefficient.
    const float a = glm::dot(sweep, sweep);
    if (a <= 0.0f) return false;  // parallel to the axis: only the end spheres can be hit
    const float b = glm::dot(radial, sweep);
    const float c = glm::dot(radial, radial) - capsule.radius * capsule.radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return false;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    // An origin beyond an end can still lie within the endless cylinder; its smaller root is then
    // negative, and an end ball supplies any entry.
    if (distance < 0.0f || distance > maxDistance) return false;
    const float along = glm::dot(offset + ray.direction * distance, unit);
    if (along < 0.0f || along > length) return false;
    hit.distance = distance;
    const glm::vec3 outward = radial + sweep * distance;
    hit.normal = capsule.radius > 0.0f ? outward / capsule.radius : -ray.direction;
    return true;
}

}  // namespace

bool Raycast(const Ray& ray, const Sphere& sphere, float maxDistance, RayShapeHit& hit) {
    const glm::vec3 offset = ray.origin - sphere.center;
    if (glm::dot(offset, offset) < sphere.radius * sphere.radius) return false;
    return RaycastBall(ray, sphere.center, sphere.radius, maxDistance, hit);
}

bool Raycast(const Ray& ray, const Capsule& capsule, float maxDistance, RayShapeHit& hit) {
    const glm::vec3 offset =
        ray.origin - ClosestPointOnSegment(ray.origin, capsule.point0, capsule.point1);
    if (glm::dot(offset, offset) < capsule.radius * capsule.radius) return false;
    bool found = false;
    RayShapeHit part;
    const auto keep = [&](bool partHit) {
        // Each call's argument fills the shared part before this runs, and on equal distances the
        // earlier part stays.
        if (partHit && (!found || part.distance < hit.distance)) {
            hit = part;
            found = true;
        }
    };
    keep(RaycastBall(ray, capsule.point0, capsule.radius, maxDistance, part));
    keep(RaycastBall(ray, capsule.point1, capsule.radius, maxDistance, part));
    keep(RaycastCylinderSide(ray, capsule, maxDistance, part));
    return found;
}

bool Raycast(const Ray& ray, const Box& box, float maxDistance, RayShapeHit& hit) {
    const glm::vec3 origin = box.ToLocal(ray.origin);
    // Multiplying by the axes from the left applies their transpose, the inverse rotation, so
    // distances found here hold in world space.
    const glm::vec3 direction = ray.direction * box.axes;
    const glm::vec3& half = box.halfExtents;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab would divide by zero; it misses unless it starts between the
        // planes, faces included.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return false;
            continue;
        }
        const float nearPlane = direction[axis] > 0.0f ? -half[axis] : half[axis];
        const float nearT = (nearPlane - origin[axis]) / direction[axis];
        const float farT = (-nearPlane - origin[axis]) / direction[axis];
        // From (-3, -2, 0) along (0.8, 0.6, 0) with half sizes 1, X is entered at 2.5 and Y at
        // about 1.67, so X gives the normal; both exit at 5.
        if (nearT > enter) {
            enter = nearT;
            enterAxis = axis;
        }
        exit = std::min(exit, farT);
    }
    if (enter < 0.0f || enter > exit || enter > maxDistance) return false;
    hit.distance = enter;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    hit.normal = box.axes * localNormal;
    return true;
}

bool Raycast(const Ray& ray, const WorldShape& shape, float maxDistance, RayShapeHit& hit) {
    return std::visit([&](const auto& s) { return Raycast(ray, s, maxDistance, hit); }, shape);
}

}  // namespace riposte::runtime
