/*
 * Covers scalar, vector and quaternion interpolation, and stepping towards a target by a limited
 * distance. Most expected values are simple fractions of the range; rotations are compared with
 * ExpectSameRotation because q and −q are the same turn. The cases concentrate on t outside 0..1,
 * empty ranges, nearly equal rotations and the choice of the shorter arc.
 */
#include <gtest/gtest.h>

#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rotation.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

using test::ExpectSameRotation;
using test::ExpectVecNear;

const glm::quat IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

TEST(Interpolation, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 10.0f, 0.25f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 10.0f, -0.5f), 2.0f);
    // 2 + 8 × 1.5 = 14, whereas the clamped form stops at 10.
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 10.0f, 1.5f), 14.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 10.0f, -0.5f), -2.0f);
    ExpectVecNear(Lerp(glm::vec3(0.0f), glm::vec3(2.0f, -4.0f, 8.0f), 0.5f), {1.0f, -2.0f, 4.0f});
    EXPECT_FLOAT_EQ(Clamp01(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Clamp01(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Clamp01(7.0f), 1.0f);
}

TEST(Interpolation, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    const struct {
        float a, b, value, t;
    } cases[] = {
        {1.0f, 3.0f, 2.0f, 0.5f}, {1.0f, 3.0f, 2.5f, 0.75f}, {1.0f, 3.0f, 5.0f, 1.0f},
        {1.0f, 3.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 2.5f, 0.25f}, {2.0f, 2.0f, 5.0f, 0.0f},
    };
    // A descending range works: from 3 to 1, the value 2.5 gives (2.5 − 3) / (1 − 3) = 0.25. The
    // range 2..2 would divide by zero and is expected to give 0.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(InverseLerp(c.a, c.b, c.value), c.t) << c.a << ".." << c.b;
}

TEST(Interpolation, SlerpMovesAtConstantSpeedAlongTheShorterArc) {
    const glm::quat quarterTurn = AngleAxis(120.0f, VECTOR_UP);
    // The wide 120 degree arc tells constant speed apart from a normalised linear blend, which
    // would reach only about 27.8 degrees at t = 0.25.
    ExpectSameRotation(Slerp(IDENTITY, quarterTurn, 0.25f), AngleAxis(30.0f, VECTOR_UP));
    ExpectSameRotation(Slerp(IDENTITY, quarterTurn, 2.0f), quarterTurn);
    ExpectSameRotation(Slerp(IDENTITY, quarterTurn, -1.0f), IDENTITY);
    // 10 and 350 degrees lie 20 degrees apart through 0, not 340 through 180; the second
    // quaternion sits on the other hemisphere.
    const glm::quat from = AngleAxis(10.0f, VECTOR_UP);
    const glm::quat to = AngleAxis(350.0f, VECTOR_UP);
    // Guards the setup: the half angles are 5 and 175 degrees, so the dot product is cos 170°.
    // With a positive one the test would no longer cover the sign flip.
    ASSERT_LT(glm::dot(from, to), 0.0f);
    const glm::quat middle = Slerp(from, to, 0.5f);
    ExpectSameRotation(middle, IDENTITY);
    EXPECT_NEAR(glm::length(middle), 1.0f, 1e-6f);
    // A quarter of the 20 degree arc is 5, so 10 goes down to 5.
    ExpectSameRotation(Slerp(from, to, 0.25f), AngleAxis(5.0f, VECTOR_UP));
}

TEST(Interpolation, SlerpOfNearlyEqualRotationsStaysFinite) {
    // The cosine of half this angle rounds to 1 in float, so the plain slerp formula would divide
    // by a zero sine.
    const glm::quat nearby = AngleAxis(1e-3f, VECTOR_RIGHT);
    const glm::quat result = Slerp(IDENTITY, nearby, 0.5f);
    EXPECT_NEAR(glm::length(result), 1.0f, 1e-6f);
    ExpectSameRotation(result, AngleAxis(5e-4f, VECTOR_RIGHT));
    ExpectSameRotation(Slerp(nearby, nearby, 0.5f), nearby);
}

TEST(Interpolation, NlerpTakesTheShorterArcAndNormalizes) {
    const glm::quat middle = Nlerp(AngleAxis(10.0f, VECTOR_UP), AngleAxis(350.0f, VECTOR_UP), 0.5f);
    ExpectSameRotation(middle, IDENTITY);
    EXPECT_NEAR(glm::length(middle), 1.0f, 1e-6f);
    // At t = 0.5 symmetry makes the normalised blend hit the exact middle; at other fractions it
    // would differ from Slerp.
    ExpectSameRotation(Nlerp(IDENTITY, AngleAxis(90.0f, VECTOR_UP), 0.5f),
                       AngleAxis(45.0f, VECTOR_UP));
    ExpectSameRotation(Nlerp(IDENTITY, AngleAxis(90.0f, VECTOR_UP), 3.0f),
                       AngleAxis(90.0f, VECTOR_UP));
}

TEST(Interpolation, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    // The limit applies to the distance along the line, not to each component: the target is 5
    // away, so a step of 2 covers 2/5 of (3, 4).
    ExpectVecNear(MoveTowards(glm::vec3(0.0f), {3.0f, 4.0f, 0.0f}, 2.0f), {1.2f, 1.6f, 0.0f});
    ExpectVecNear(MoveTowards(glm::vec3(0.0f), {3.0f, 4.0f, 0.0f}, 10.0f), {3.0f, 4.0f, 0.0f});
    // Start and target coincide, so there is no direction to normalise and the point stays put.
    ExpectVecNear(MoveTowards(glm::vec3(1.0f), glm::vec3(1.0f), 0.0f), glm::vec3(1.0f));
}

}  // namespace
}  // namespace riposte::runtime
