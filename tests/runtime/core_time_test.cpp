#include <gtest/gtest.h>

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

}  // namespace
}  // namespace riposte::runtime
