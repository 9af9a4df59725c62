/*
 * Decides whether two shapes touch by finding the squared distance between their cores (a point, a
 * segment or a solid box) and comparing it with the reach of their radii. The WorldShape overloads
 * pick the matching pair test through std::visit.
 */
#include "platform/runtime/physics/overlap_tests.h"

#include "platform/runtime/physics/closest_points.h"

namespace riposte::runtime {
namespace {

// The reach must not be negative, since squaring drops its sign: -2 would pass as 2.
bool Within(float distanceSquared, float reach) { return distanceSquared <= reach * reach; }

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

bool Overlaps(const Sphere& a, const Sphere& b) {
    return Within(DistanceSquared(a.center, b.center), a.radius + b.radius);
}

bool Overlaps(const Sphere& sphere, const Capsule& capsule) {
    const glm::vec3 nearest = ClosestPointOnSegment(sphere.center, capsule.point0, capsule.point1);
    return Within(DistanceSquared(sphere.center, nearest), sphere.radius + capsule.radius);
}

bool Overlaps(const Sphere& sphere, const Box& box) {
    const glm::vec3 local = box.ToLocal(sphere.center);
    // With half extents of 1, a centre at local (3, 0, 0) clamps to (1, 0, 0); the squared
    // distance 4 touches at radius 2.
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return Within(DistanceSquared(local, clamped), sphere.radius);
}

bool Overlaps(const Capsule& capsule, const Sphere& sphere) { return Overlaps(sphere, capsule); }

bool Overlaps(const Capsule& a, const Capsule& b) {
    return Within(SegmentSegmentDistanceSquared(a.point0, a.point1, b.point0, b.point1),
                  a.radius + b.radius);
}

bool Overlaps(const Capsule& capsule, const Box& box) {
    return Within(SegmentBoxDistanceSquared(capsule.point0, capsule.point1, box), capsule.radius);
}

bool Overlaps(const Sphere& query, const WorldShape& shape) {
    return std::visit([&](const auto& s) { return Overlaps(query, s); }, shape);
}

bool Overlaps(const Capsule& query, const WorldShape& shape) {
    return std::visit([&](const auto& s) { return Overlaps(query, s); }, shape);
}

}  // namespace riposte::runtime
