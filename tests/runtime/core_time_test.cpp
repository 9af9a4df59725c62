#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/core/time.h"

namespace riposte::runtime {
namespace {

TEST(Time, FrameAdvancesBothClocksWithTheScaleOnGameTimeOnly) {
    Time time;
    time.SetTimeScale(0.5f);
    time.BeginFrame(0.25f);
    time.BeginFrame(0.25f);
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.25);
    EXPECT_FLOAT_EQ(time.Delta(TimeMode::Game), 0.125f);
    EXPECT_FLOAT_EQ(time.Delta(TimeMode::Unscaled), 0.25f);
}

TEST(Time, RefusesNegativeScalesStepsAndFrames) {
    Time time;
    time.SetTimeScale(-1.0f);
    time.SetFixedDeltaTime(0.0f);
    time.BeginFrame(-3.0f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), Time::DEFAULT_FIXED_DELTA_TIME);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.0);
}

// Every clock figure is finite: NaN and infinite scales, steps and frames are refused and change
// nothing; a tiny fixed step is raised to the shortest one.
TEST(Time, RefusesNonFiniteScalesStepsAndFramesAndRaisesTinySteps) {
    Time time;
    time.SetTimeScale(2.0f);
    time.SetFixedDeltaTime(0.05f);
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        EXPECT_THROW(time.SetTimeScale(bad), ArgumentOutOfRangeError);
        EXPECT_THROW(time.SetFixedDeltaTime(bad), ArgumentOutOfRangeError);
        EXPECT_THROW(time.BeginFrame(bad), ArgumentOutOfRangeError);
    }
    // A finite frame whose scaled length overflows a float is refused too.
    time.SetTimeScale(1e30f);
    EXPECT_THROW(time.BeginFrame(1e20f), ArgumentOutOfRangeError);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.05f);
    EXPECT_EQ(time.FrameCount(), 0);
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.0);
    time.SetFixedDeltaTime(1e-30f);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), Time::MINIMUM_FIXED_DELTA_TIME);
}

}  // namespace
}  // namespace riposte::runtime
