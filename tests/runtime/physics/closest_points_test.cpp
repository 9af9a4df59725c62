/*
 * Checks the closest-point and distance functions for segments, boxes, spheres and capsules.
 * Random cases compare the closed-form segment distances with the least of many sampled distances,
 * which gives a bound from both sides. Hand-computed cases cover clamping, zero-length segments,
 * contact and points inside a shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/math/random.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/physics/closest_points.h"
#include "runtime/math/math_expect.h"
#include "runtime/physics/random_scene.h"

namespace riposte::runtime {
namespace {

using test::ExpectVecNear;

// The number of intervals, so 4001 points are measured. A segment of length 8 is sampled every
// 0.002.
constexpr int SAMPLES = 4000;

// The first half-extent may go down to zero, which brings in nearly flat boxes. Braced
// initialisation evaluates its parts from left to right, so the random draws happen in the same
// order on every compiler.
Box RandomBox(Random& random) {
    return Box{test::RandomPoint(random, 4.0f) - glm::vec3(2.0f),
               glm::mat3_cast(test::RandomRotation(random)),
               {random.Range(0.0f, 1.5f), random.Range(0.1f, 1.5f), random.Range(0.1f, 1.5f)}};
}

// The least distance from points sampled evenly along ab, by `distanceTo`.
template <class Distance>
float SampledMinimum(const glm::vec3& a, const glm::vec3& b, Distance distanceTo) {
    float best = distanceTo(a);
    for (int i = 1; i <= SAMPLES; ++i) {
        // The cast makes the division a floating-point one: i = 1000 gives 0.25 of the way, and i
        // = SAMPLES lands on b, so both ends are measured.
        best = std::min(best, distanceTo(a + (b - a) * (static_cast<float>(i) / SAMPLES)));
    }
    return best;
}

TEST(ClosestPoints, PointOnSegmentClampsToTheEnds) {
    const glm::vec3 a(0, 0, 0), b(2, 0, 0);
    ExpectVecNear(ClosestPointOnSegment({1, 5, 0}, a, b), {1, 0, 0});
    ExpectVecNear(ClosestPointOnSegment({-3, 1, 0}, a, b), a);
    ExpectVecNear(ClosestPointOnSegment({9, 1, 0}, a, b), b);
    // A segment without length has no direction to project on; dividing by its squared length
    // would give 0/0, so the answer must be its single point.
    ExpectVecNear(ClosestPointOnSegment({9, 1, 0}, a, a), a);
}

// The closed forms agree with a dense sampling of one segment (each sample measured exactly
// to the other shape): never above it, and not below it by more than one sample step allows.
TEST(ClosestPoints, SegmentDistancesMatchDenseSampling) {
    Random random(21);
    for (int trial = 0; trial < 200; ++trial) {
        const glm::vec3 a = test::RandomPoint(random, 6.0f) - glm::vec3(3.0f);
        // Every tenth first segment and every seventh second one shrinks to a point. In trials 0,
        // 70 and 140 both do.
        const glm::vec3 b = trial % 10 == 0 ? a : test::RandomPoint(random, 6.0f) - glm::vec3(3.0f);
        const float step = glm::length(b - a) / SAMPLES;

        const Box box = RandomBox(random);
        const float boxExact = std::sqrt(SegmentBoxDistanceSquared(a, b, box));
        const float boxSampled = SampledMinimum(
            a, b, [&](const glm::vec3& p) { return glm::length(p - ClosestPointOnBox(box, p)); });
        // A sample can never be nearer than the true minimum, hence the upper bound. The best
        // point has a sample within half a step, and a distance changes by no more than the point
        // moves, hence the lower one. The 1e-4 covers rounding and is all that remains when the
        // step is zero.
        EXPECT_LE(boxExact, boxSampled + 1e-4f) << "trial " << trial;
        EXPECT_GE(boxExact, boxSampled - step - 1e-4f) << "trial " << trial;

        const glm::vec3 c = test::RandomPoint(random, 6.0f) - glm::vec3(3.0f);
        const glm::vec3 d = trial % 7 == 0 ? c : test::RandomPoint(random, 6.0f) - glm::vec3(3.0f);
        const float segmentExact = std::sqrt(SegmentSegmentDistanceSquared(a, b, c, d));
        const float segmentSampled = SampledMinimum(a, b, [&](const glm::vec3& p) {
            return glm::length(p - ClosestPointOnSegment(p, c, d));
        });
        EXPECT_LE(segmentExact, segmentSampled + 1e-4f) << "trial " << trial;
        EXPECT_GE(segmentExact, segmentSampled - step - 1e-4f) << "trial " << trial;
    }
}

TEST(ClosestPoints, SegmentMeetingABoxIsAtDistanceZero) {
    const Box box{{0, 0, 0}, glm::mat3_cast(AngleAxis(30.0f, {1, 1, 0})), {1, 0.5f, 2}};
    EXPECT_EQ(SegmentBoxDistanceSquared({-5, 0, 0}, {5, 0, 0}, box), 0.0f);       // through
    EXPECT_EQ(SegmentBoxDistanceSquared({0.1f, 0, 0}, {0.2f, 0, 0}, box), 0.0f);  // inside
    EXPECT_EQ(SegmentSegmentDistanceSquared({-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}), 0.0f);
    // Collinear segments sharing x from 1 to 2: they are parallel, so the usual two-line solution
    // has a zero determinant and needs its own path.
    EXPECT_EQ(SegmentSegmentDistanceSquared({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}), 0.0f);
}

TEST(ClosestPoints, PointOnEachShapeIsThePointWhenInsideOrTheNearestSurfacePoint) {
    const Box box{{1, 0, 0}, glm::mat3_cast(AngleAxis(90.0f, VECTOR_UP)), {2, 1, 1}};
    ExpectVecNear(ClosestPointOnShape(box, {1.5f, 0.5f, 0.5f}), {1.5f, 0.5f, 0.5f});
    // Turned a quarter about +Y the box's X half-extent lies along Z.
    ExpectVecNear(ClosestPointOnShape(box, {1, 0, 5}), {1, 0, 2});
    // Outside on two axes at once: the box spans x from 0 to 2 and y from -1 to 1, so both
    // coordinates are clamped and the answer lies on an edge.
    ExpectVecNear(ClosestPointOnShape(box, {5, 3, 0}), {2, 1, 0});

    const Sphere sphere{{0, 0, 0}, 2};
    ExpectVecNear(ClosestPointOnShape(sphere, {0, 1, 0}), {0, 1, 0});
    ExpectVecNear(ClosestPointOnShape(sphere, {0, 0, -6}), {0, 0, -2});

    // With its caps the capsule reaches from y = -1.5 to 1.5. The point at 1.2 is therefore
    // inside, though beyond the end of the segment, and the one at 4 comes down to 1.5.
    const Capsule capsule{{0, -1, 0}, {0, 1, 0}, 0.5f};
    ExpectVecNear(ClosestPointOnShape(capsule, {0, 1.2f, 0}), {0, 1.2f, 0});
    ExpectVecNear(ClosestPointOnShape(capsule, {3, 0.5f, 0}), {0.5f, 0.5f, 0});
    ExpectVecNear(ClosestPointOnShape(capsule, {0, 4, 0}), {0, 1.5f, 0});
}

}  // namespace
}  // namespace riposte::runtime
