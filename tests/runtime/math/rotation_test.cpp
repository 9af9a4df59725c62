/*
 * Pins the rotation conventions: degrees, forward +Z, right +X, up +Y, and Euler angles applied as
 * roll, then pitch, then yaw. Plain GLM products serve as the reference for the project's
 * constructors, and those in turn build the expected values for later tests. Rotations are
 * compared either by what they do to a vector or with ExpectSameRotation, because Euler angles and
 * quaternion signs are not unique. Degenerate inputs such as gimbal lock, zero vectors and
 * opposite directions have their own cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/math/angles.h"
#include "platform/runtime/math/rotation.h"
#include "runtime/math/math_expect.h"

namespace riposte::runtime {
namespace {

using test::ExpectSameRotation;
using test::ExpectVecNear;

// GLM takes radians and expects a unit axis, so callers pass the axis constants here. It stays
// independent of AngleAxis to serve as a reference for it.
glm::quat GlmAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

TEST(Rotation, GlmProductFollowsTheAxisConvention) {
    // GLM alone is checked first, so a failure here points at the axis convention and one in the
    // next check at AngleAxis.
    ExpectVecNear(GlmAxis(90.0f, VECTOR_UP) * VECTOR_FORWARD, VECTOR_RIGHT);
    ExpectVecNear(AngleAxis(90.0f, VECTOR_UP) * VECTOR_FORWARD, VECTOR_RIGHT);
    // A positive pitch tips the forward axis down.
    ExpectVecNear(AngleAxis(90.0f, VECTOR_RIGHT) * VECTOR_FORWARD, -VECTOR_UP);
    // An axis of length 5 gives the same turn as a unit one. A zero axis has no direction, and the
    // next check expects the identity for it.
    ExpectVecNear(AngleAxis(90.0f, {0.0f, 5.0f, 0.0f}) * VECTOR_FORWARD, VECTOR_RIGHT);
    ExpectSameRotation(AngleAxis(45.0f, glm::vec3(0.0f)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    // Quaternion products act from right to left, so the Z turn written last is applied first.
    const glm::quat expected =
        GlmAxis(45.0f, VECTOR_UP) * GlmAxis(30.0f, VECTOR_RIGHT) * GlmAxis(60.0f, VECTOR_FORWARD);
    ExpectSameRotation(EulerToQuaternion({30.0f, 45.0f, 60.0f}), expected);
    // Pitch 90 then yaw 90: forward goes down and stays down; right turns to −Z.
    const glm::quat pitchThenYaw = EulerToQuaternion({90.0f, 90.0f, 0.0f});
    // With the order reversed, yaw would take forward to +X and the pitch about X would leave it
    // there, so this tells the two orders apart.
    ExpectVecNear(pitchThenYaw * VECTOR_FORWARD, -VECTOR_UP);
    ExpectVecNear(pitchThenYaw * VECTOR_RIGHT, -VECTOR_FORWARD);
}

TEST(Rotation, EulerReadsBackInRangeAndRebuildsTheRotation) {
    const struct {
        glm::vec3 in, out;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{-10.0f, 0.0f, 0.0f}, {350.0f, 0.0f, 0.0f}},
        {{10.0f, -10.0f, 370.0f}, {10.0f, 350.0f, 10.0f}},
        {{-45.0f, 200.0f, -90.0f}, {315.0f, 200.0f, 270.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        // A pitch beyond 90 is read as the equivalent upright rotation.
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        // Gimbal lock: the roll joins the yaw (y − z looking down, y + z looking up).
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const glm::quat rotation = EulerToQuaternion(c.in);
        const glm::vec3 euler = QuaternionToEuler(rotation);
        for (int i = 0; i < 3; ++i) {
            // The range is checked on its own because the DeltaAngle comparison below would accept
            // 360 or −10 as readily as 0 or 350.
            EXPECT_GE(euler[i], 0.0f);
            EXPECT_LT(euler[i], 360.0f);
            // Compared around the circle: 359.9995 and 0.0005 are 0.001 degrees apart but almost
            // 360 apart as plain numbers.
            EXPECT_NEAR(DeltaAngle(euler[i], c.out[i]), 0.0f, 2e-3f)
                << "axis " << i << " of " << c.in[i];
        }
        // Different angle triples can describe one rotation, so rebuilding it is the test that
        // nothing was lost.
        ExpectSameRotation(EulerToQuaternion(euler), rotation);
    }
}

TEST(Rotation, EulerRoundTripsAcrossTheSphereAndNearTheLock) {
    // The pitches crowd towards ±90, where yaw and roll merge, and include 90.001, just past the
    // lock.
    for (const float x :
         {-90.0f, -89.999f, -89.9f, -60.0f, 0.0f, 45.0f, 89.9f, 89.99f, 89.9999f, 90.0f, 90.001f}) {
        for (const float y : {-170.0f, -90.0f, 0.0f, 100.0f}) {
            for (const float z : {-120.0f, 0.0f, 35.0f}) {
                const glm::quat rotation = EulerToQuaternion({x, y, z});
                const glm::vec3 euler = QuaternionToEuler(rotation);
                EXPECT_TRUE(euler.x >= 0.0f && euler.x < 360.0f && euler.y >= 0.0f &&
                            euler.y < 360.0f && euler.z >= 0.0f && euler.z < 360.0f);
                // Five times tighter than the default tolerance: near the lock the separate angles
                // may shift, but the rotation they rebuild may not.
                ExpectSameRotation(EulerToQuaternion(euler), rotation, 2e-6f);
                // Away from the lock the angles themselves come back.
                if (std::fabs(x) <= 89.9f) {
                    // The margin is wide because rounding errors in yaw and roll grow with 1 /
                    // cos(pitch), about 573 at 89.9 degrees.
                    EXPECT_NEAR(DeltaAngle(euler.y, y), 0.0f, 0.05f) << x << ", " << y << ", " << z;
                    EXPECT_NEAR(DeltaAngle(euler.z, z), 0.0f, 0.05f) << x << ", " << y << ", " << z;
                }
            }
        }
    }
}

TEST(Rotation, LookRotationTurnsForwardAndKeepsUpCloseToTheHint) {
    const struct {
        glm::vec3 forward, up, expectedUp;
    } cases[] = {
        {VECTOR_FORWARD, VECTOR_UP, VECTOR_UP},
        {VECTOR_RIGHT, VECTOR_UP, VECTOR_UP},
        {{1.0f, 0.0f, 1.0f}, VECTOR_UP, VECTOR_UP},
        {{0.0f, 0.0f, 3.0f}, VECTOR_RIGHT, VECTOR_RIGHT},  // rolled
        {VECTOR_FORWARD, {0.0f, 1.0f, 1.0f}, VECTOR_UP},   // hint made square to forward
        {{0.0f, 1.0f, 1.0f}, VECTOR_UP, glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f))},
    };
    for (const auto& c : cases) {
        const glm::quat rotation = LookRotation(c.forward, c.up);
        // A quaternion off unit length would distort the vectors rotated below.
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
        ExpectVecNear(rotation * VECTOR_FORWARD, glm::normalize(c.forward));
        // The up hint is made square to forward. For forward (0, 1, 1) and hint (0, 1, 0),
        // removing the part along forward leaves (0, 0.5, −0.5), which normalises to the last
        // row's value.
        ExpectVecNear(rotation * VECTOR_UP, c.expectedUp);
    }
}

TEST(Rotation, LookRotationDegenerateInputs) {
    // A zero forward has no direction to face and gives the identity.
    ExpectSameRotation(LookRotation(glm::vec3(0.0f)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Forward along the up hint (or no hint): the shortest arc from +Z, pitching straight down or
    // up.
    ExpectSameRotation(LookRotation(-VECTOR_UP), EulerToQuaternion({90.0f, 0.0f, 0.0f}));
    ExpectSameRotation(LookRotation(VECTOR_UP), EulerToQuaternion({-90.0f, 0.0f, 0.0f}));
    ExpectSameRotation(LookRotation(VECTOR_RIGHT, glm::vec3(0.0f)),
                       EulerToQuaternion({0.0f, 90.0f, 0.0f}));
}

TEST(Rotation, LookRotationAnglesReadAsPitchAndYaw) {
    const float tenDegrees = glm::radians(10.0f);
    const glm::vec3 aboveHorizon{0.0f, std::sin(tenDegrees), std::cos(tenDegrees)};
    // Positive pitch tips forward down, so looking 10 degrees above the horizon is −10, read back
    // as 350.
    ExpectVecNear(QuaternionToEuler(LookRotation(aboveHorizon)), {350.0f, 0.0f, 0.0f}, 1e-3f);
    ExpectVecNear(QuaternionToEuler(LookRotation(-VECTOR_RIGHT)), {0.0f, 270.0f, 0.0f}, 1e-3f);
}

TEST(Rotation, FromToRotationTurnsOntoTheTarget) {
    ExpectVecNear(FromToRotation(VECTOR_FORWARD, VECTOR_RIGHT) * VECTOR_FORWARD, VECTOR_RIGHT);
    // The inputs have lengths 2 and √2; only their directions count.
    ExpectVecNear(FromToRotation({0.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f}) * VECTOR_UP,
                  glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f)));
    // Opposite vectors have a zero cross product and so no unique axis. Any perpendicular axis is
    // right, which is why only the turned vector is checked.
    ExpectVecNear(FromToRotation(VECTOR_RIGHT, -VECTOR_RIGHT) * VECTOR_RIGHT, -VECTOR_RIGHT);
    ExpectVecNear(FromToRotation(VECTOR_FORWARD, -VECTOR_FORWARD) * VECTOR_FORWARD,
                  -VECTOR_FORWARD);
}

TEST(Rotation, AngleBetweenQuaternions) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat turn = AngleAxis(30.0f, VECTOR_UP);
    EXPECT_NEAR(Angle(identity, turn), 30.0f, 1e-4f);
    // q and −q are the same rotation, so the angle is 0 and not 360.
    EXPECT_NEAR(Angle(turn, -turn), 0.0f, 1e-4f);
    // A turn of 200 degrees is 160 the other way round, so results stay within 0..180.
    EXPECT_NEAR(Angle(identity, AngleAxis(200.0f, VECTOR_RIGHT)), 160.0f, 1e-3f);
    // The cosine of half this angle rounds to 1 in float, so taking acos of the dot product would
    // give 0 and fail.
    EXPECT_NEAR(Angle(identity, AngleAxis(0.01f, VECTOR_UP)), 0.01f, 1e-4f);
}

TEST(Rotation, AngleBetweenVectors) {
    EXPECT_NEAR(Angle(VECTOR_RIGHT, VECTOR_UP), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(VECTOR_RIGHT, -VECTOR_RIGHT), 180.0f, 1e-4f);
    EXPECT_NEAR(Angle(VECTOR_RIGHT, {5.0f, 0.0f, 0.0f}), 0.0f, 1e-4f);
    // The angle is atan(1e-4) in degrees. Its cosine also rounds to 1, so a plain acos would
    // return 0 here too.
    EXPECT_NEAR(Angle(VECTOR_RIGHT, {1.0f, 1e-4f, 0.0f}), 0.0057295779f, 1e-6f);
    // A zero vector has no direction, and the result is exactly 0 rather than NaN; negative zeros
    // count as zero as well.
    EXPECT_EQ(Angle(glm::vec3(0.0f), VECTOR_UP), 0.0f);
    EXPECT_EQ(Angle(VECTOR_UP, glm::vec3(-0.0f, 0.0f, -0.0f)), 0.0f);
}

TEST(Rotation, SignedAngleFollowsTheAxis) {
    EXPECT_NEAR(SignedAngle(VECTOR_FORWARD, VECTOR_RIGHT, VECTOR_UP), 90.0f, 1e-4f);
    // Reversing the axis flips the sign and keeps the size, since the turn is seen from the other
    // side.
    EXPECT_NEAR(SignedAngle(VECTOR_FORWARD, VECTOR_RIGHT, -VECTOR_UP), -90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(VECTOR_FORWARD, -VECTOR_RIGHT, VECTOR_UP), -90.0f, 1e-4f);
}

TEST(Rotation, RotateTowardsStepsAtMostTheLimit) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat target = AngleAxis(90.0f, VECTOR_UP);
    const glm::quat step = RotateTowards(identity, target, 30.0f);
    EXPECT_NEAR(Angle(identity, step), 30.0f, 1e-3f);
    // 30 + 60 = 90 places the step on the arc to the target, not merely 30 degrees away from the
    // start in some direction.
    EXPECT_NEAR(Angle(step, target), 60.0f, 1e-3f);
    ExpectSameRotation(RotateTowards(identity, target, 120.0f), target);
    // With no angle left to cover, a fraction of limit over angle would divide by zero; the target
    // has to come back instead.
    ExpectSameRotation(RotateTowards(target, target, 5.0f), target);
}

}  // namespace
}  // namespace riposte::runtime
