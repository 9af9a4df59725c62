/*
 * Pins EPSILON as the smallest float above zero, denormals included, and IsZero as a comparison of
 * squared length with a small tolerance.
 */
#include <gtest/gtest.h>

#include "platform/runtime/math/math_constants.h"

namespace riposte::runtime {
namespace {

TEST(MathConstants, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_GT(EPSILON, 0.0f);
    EXPECT_NEAR(EPSILON, 1.4e-45f, 1e-45f);
    volatile float half = EPSILON / 2.0f;  // rounds to even: nothing lies between 0 and EPSILON
    EXPECT_EQ(half, 0.0f);
}

TEST(MathConstants, IsZeroComparesTheSquaredLengthWithTheTolerance) {
    EXPECT_TRUE(IsZero(glm::vec3(0.0f)));
    // The squared length here is 5e-11 and in the next check 1.21e-10, so the threshold lies
    // between the two.
    EXPECT_TRUE(IsZero(glm::vec2(5e-6f, -5e-6f)));
    EXPECT_FALSE(IsZero(glm::vec2(1.1e-5f, 0.0f)));
    EXPECT_FALSE(IsZero(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
}

}  // namespace
}  // namespace riposte::runtime
