/*
 * Runs tables of degrees through the wrapping helpers: Repeat folds a value into [0, length),
 * WrapAngle does the same for 360, and DeltaAngle gives the signed shortest turn.
 */
#include <gtest/gtest.h>

#include "platform/runtime/math/angles.h"

namespace riposte::runtime {
namespace {

TEST(Angles, RepeatWrapsIntoTheLength) {
    EXPECT_FLOAT_EQ(Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
    // The upper end is exclusive, so a value equal to the length comes back as 0.
    EXPECT_FLOAT_EQ(Repeat(3.0f, 3.0f), 0.0f);
}

TEST(Angles, WrapAngleStaysBelow360) {
    const struct {
        float in, out;
    } cases[] = {
        {-10.0f, 350.0f}, {370.0f, 10.0f},  {360.0f, 0.0f}, {0.0f, 0.0f},
        {-720.0f, 0.0f},  {359.5f, 359.5f}, {-1e-7f, 0.0f},  // rounds to 360 and folds back to 0
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WrapAngle(c.in), c.out) << c.in;
}

TEST(Angles, DeltaAngleTakesTheShortestSignedTurn) {
    const struct {
        float current, target, delta;
    } cases[] = {
        {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {180.0f, 0.0f, 180.0f}, {0.0f, 190.0f, -170.0f}, {720.0f, 30.0f, 30.0f},
        {45.0f, 45.0f, 0.0f},
    };
    // From 0 to 190 the turn is −170, not +190; an exact half turn reads as +180 in both
    // directions, so −180 is not expected.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta)
            << c.current << " -> " << c.target;
    }
}

}  // namespace
}  // namespace riposte::runtime
