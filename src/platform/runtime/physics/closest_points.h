#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/physics/shapes.h"

// Closest points between points, segments and boxes: the distance computations under the
// overlap tests.
namespace riposte::runtime {

// Segments shorter than the square root of this count as points.
inline constexpr float DEGENERATE_SEGMENT_SQR_LENGTH = 1e-12f;

// The point of segment ab nearest to `point` (a when the segment is degenerate).
glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);

// Squared distance between segments p0p1 and q0q1: the minimum over both segment parameters,
// solved in closed form (the unconstrained minimum clamped to the first segment, then the
// second parameter clamped and the first recomputed). Parallel segments take the first
// segment's start; degenerate segments are points.
float SegmentSegmentDistanceSquared(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                                    const glm::vec3& q1);

// The point of the solid box nearest to `point`: the point itself when inside.
glm::vec3 ClosestPointOnBox(const Box& box, const glm::vec3& point);

// Squared distance between segment ab and the solid box (0 when they meet). In the box's frame
// the squared distance along the segment, sum over axes of the excess beyond each half extent,
// is a quadratic of the segment parameter between the parameters where the segment crosses a
// face plane (at most six). The exact minimum is the least of the per-piece minima, each found
// in closed form and clamped to its piece.
float SegmentBoxDistanceSquared(const glm::vec3& a, const glm::vec3& b, const Box& box);

// The point of the shape nearest to `point`: the point itself when it is inside.
glm::vec3 ClosestPointOnShape(const WorldShape& shape, const glm::vec3& point);

}  // namespace riposte::runtime
