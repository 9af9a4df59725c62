/*
 * Distances and nearest points between points, segments and the world shapes, for solid shapes: a
 * point inside one is its own nearest point. Box work is done in the box's local frame, where the
 * box is a clamp to its half-extents. A capsule is reduced to a ball around the nearest point of
 * its segment. The segment functions return squared distances, which spares callers a root when
 * they only compare.
 */
#include "platform/runtime/physics/closest_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/runtime/math/interpolation.h"

namespace riposte::runtime {
namespace {

float LengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

// Squared distance from a point in the box's frame to the box.
float LocalBoxDistanceSquared(const glm::vec3& local, const glm::vec3& halfExtents) {
    return LengthSquared(local - glm::clamp(local, -halfExtents, halfExtents));
}

// The point of a sphere, centre and radius, nearest to `point`.
glm::vec3 ClosestPointOnBall(const glm::vec3& center, float radius, const glm::vec3& point) {
    const glm::vec3 offset = point - center;
    const float distanceSquared = LengthSquared(offset);
    // Besides keeping inner points, this return catches a point at the centre, which would
    // otherwise divide by zero below.
    if (distanceSquared <= radius * radius) return point;
    return center + offset * (radius / std::sqrt(distanceSquared));
}

}  // namespace

glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = LengthSquared(ab);
    // Too short to divide by its squared length; either end serves as the nearest point.
    if (lengthSquared <= DEGENERATE_SEGMENT_SQR_LENGTH) return a;
    return a + ab * Clamp01(glm::dot(point - a, ab) / lengthSquared);
}

// Minimises the distance between p0 + s·d1 and q0 + t·d2 with s and t both held in [0, 1].
// Segments shorter than the degenerate limit are treated as points, which keeps a and e safe as
// divisors.
float SegmentSegmentDistanceSquared(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                                    const glm::vec3& q1) {
    const glm::vec3 d1 = p1 - p0;
    const glm::vec3 d2 = q1 - q0;
    const glm::vec3 r = p0 - q0;
    const float a = LengthSquared(d1);
    const float e = LengthSquared(d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= DEGENERATE_SEGMENT_SQR_LENGTH) {
        if (e > DEGENERATE_SEGMENT_SQR_LENGTH) t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= DEGENERATE_SEGMENT_SQR_LENGTH) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments give a zero denominator; any s will do as a start, since t is then
            // solved for it and s corrected if t leaves its range.
            s = denominator > 0.0f ? Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so s must be solved again for that
            // end. For (0,0,0)–(1,0,0) against (2,1,0)–(2,3,0), s is 1 and t is −0.5; t becomes 0,
            // s stays 1 and the squared distance is 2.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return LengthSquared((p0 + d1 * s) - (q0 + d2 * t));
}

glm::vec3 ClosestPointOnBox(const Box& box, const glm::vec3& point) {
    const glm::vec3 local = box.ToLocal(point);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // An inside point is returned as given, free of the rounding of a trip to the local frame and
    // back.
    return clamped == local ? point : box.ToWorld(clamped);
}

// Splits the segment where it crosses the planes of the box's faces, minimises the squared
// distance on each piece and keeps the least.
float SegmentBoxDistanceSquared(const glm::vec3& a, const glm::vec3& b, const Box& box) {
    const glm::vec3 start = box.ToLocal(a);
    const glm::vec3 direction = box.ToLocal(b) - start;
    const glm::vec3& half = box.halfExtents;

    // Piece boundaries: both ends and every crossing of a face plane inside the segment.
    std::array<float, 8> cuts{};
    // At most 8 cuts: the two ends and two planes for each of three axes.
    std::size_t cutCount = 0;
    cuts[cutCount++] = 0.0f;
    cuts[cutCount++] = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes: no crossing, and the division below would be by zero.
        if (direction[axis] == 0.0f) continue;
        for (const float plane : {-half[axis], half[axis]}) {
            const float t = (plane - start[axis]) / direction[axis];
            if (t > 0.0f && t < 1.0f) cuts[cutCount++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(cutCount));

    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < cutCount; ++i) {
        const float from = cuts[i];
        const float to = cuts[i + 1];
        // Equal cuts, as where the segment crosses two planes at once, leave an empty piece; its
        // neighbours cover that point.
        if (to <= from) continue;
        // Within the piece each axis is wholly below, inside or above its slab, so the squared
        // distance is q(t) = A t² + B t + C summed over the axes outside their slab.
        const float middle = (from + to) * 0.5f;
        float quadratic = 0.0f;
        float linear = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float value = start[axis] + direction[axis] * middle;
            if (value >= -half[axis] && value <= half[axis]) continue;
            const float offset = start[axis] - (value > half[axis] ? half[axis] : -half[axis]);
            quadratic += direction[axis] * direction[axis];
            linear += 2.0f * direction[axis] * offset;
        }
        // The parabola's lowest point, held within the piece. With no quadratic term the distance
        // is constant there, so the middle will do. For half-extents 1 and a segment from (−3,2,0)
        // to (3,2,0), the first piece is [0, 1/3] with A = 36 and B = −24, so t = 1/3 and the
        // squared distance is 1.
        const float t =
            quadratic > 0.0f ? std::clamp(-linear / (2.0f * quadratic), from, to) : middle;
        best = std::min(best, LocalBoxDistanceSquared(start + direction * t, half));
    }
    return best;
}

glm::vec3 ClosestPointOnShape(const WorldShape& shape, const glm::vec3& point) {
    struct Visitor {
        const glm::vec3& point;
        glm::vec3 operator()(const Sphere& s) const {
            return ClosestPointOnBall(s.center, s.radius, point);
        }
        glm::vec3 operator()(const Capsule& c) const {
            return ClosestPointOnBall(ClosestPointOnSegment(point, c.point0, c.point1), c.radius,
                                      point);
        }
        glm::vec3 operator()(const Box& b) const { return ClosestPointOnBox(b, point); }
    };
    return std::visit(Visitor{point}, shape);
}

}  // namespace riposte::runtime
