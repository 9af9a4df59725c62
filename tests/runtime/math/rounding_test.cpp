/*
 * Pins rounding to the nearest whole number with halves going to the even neighbour, independent
 * of the floating-point environment, and a conversion to int that saturates. Float results are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/runtime/math/rounding.h"

namespace riposte::runtime {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        float in, out;
    } cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},        {2.5f, 2.0f},       {3.5f, 4.0f},
        {-1.5f, -2.0f}, {-2.5f, -2.0f},      {1.4f, 1.0f},       {1.6f, 2.0f},
        {-1.6f, -2.0f}, {0.49999997f, 0.0f}, {2.5000002f, 3.0f}, {8388609.0f, 8388609.0f},
        {1e10f, 1e10f}, {INF, INF},          {-INF, -INF},
    };
    // 0.49999997 is the largest float below 0.5, and adding 0.5 to it rounds up to 1. At 8388609
    // floats are 1 apart, so adding 0.5 would give 8388610. Both rows catch rounding done as
    // floor(x + 0.5).
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Rounding, ZeroResultsKeepTheSign) {
    // −0 and 0 compare equal, so the sign has to be read from the sign bit.
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.5f)));
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.3f)));
    EXPECT_FALSE(std::signbit(RoundHalfToEven(0.5f)));
}

TEST(Rounding, IndependentOfTheRoundingMode) {
    // The rounding mode is shared by all code on the thread, so it is saved here and put back
    // after the loop.
    const int previous = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        // Volatile keeps the compiler from computing the results in advance under the default
        // mode.
        volatile float half = 2.5f;
        volatile float negativeHalf = -3.5f;
        volatile float above = 0.7f;
        EXPECT_EQ(RoundHalfToEven(half), 2.0f);
        EXPECT_EQ(RoundHalfToEven(negativeHalf), -4.0f);
        EXPECT_EQ(RoundToInt(above), 1);
    }
    std::fesetround(previous);
}

TEST(Rounding, RoundToIntSaturatesOutsideTheIntRange) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    // This is the largest float below 2^31 and still fits. Beyond the int range a plain cast is
    // undefined in C++, so 3e9 is expected to give the maximum and NaN to give 0.
    EXPECT_EQ(RoundToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-2147483648.0f), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace riposte::runtime
