#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

class FixedCounter : public Component {
public:
    int fixedUpdates = 0;

protected:
    void FixedUpdate() override { ++fixedUpdates; }
};

class WorldStepLimitsTest : public ::testing::Test {
protected:
    World m_World;
    FixedCounter& m_Counter = m_World.CreateObject("counter").AddComponent<FixedCounter>();
};

// No input makes a frame unbounded: a NaN or infinite frame is refused before it runs, and the
// fixed steps one frame runs catch up on at most Time::MAXIMUM_DELTA_TIME of game time.
TEST_F(WorldStepLimitsTest, NonFiniteFramesAreRefusedAndRunNothing) {
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        EXPECT_THROW(m_World.Step(bad), ArgumentOutOfRangeError);
    }
    EXPECT_EQ(m_World.GetTime().FrameCount(), 0);
    EXPECT_EQ(m_Counter.fixedUpdates, 0);
    m_World.Step(0.02f);
    EXPECT_EQ(m_Counter.fixedUpdates, 1);
}

struct CatchUpCase {
    float frame;
    float timeScale;
    float fixedStep;
    int fixedUpdates;
};

class WorldCatchUpTest : public WorldStepLimitsTest,
                         public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(WorldCatchUpTest, AFramesFixedStepsAreCapped) {
    const CatchUpCase& c = GetParam();
    m_World.GetTime().SetTimeScale(c.timeScale);
    m_World.GetTime().SetFixedDeltaTime(c.fixedStep);
    m_World.Step(c.frame);
    EXPECT_EQ(m_Counter.fixedUpdates, c.fixedUpdates);
    // The clock still tells the whole frame.
    EXPECT_DOUBLE_EQ(m_World.GetTime().GameTime(), static_cast<double>(c.frame * c.timeScale));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCatchUpTest,
    ::testing::Values(CatchUpCase{0.1f, 1.0f, 0.02f, 5},    // an ordinary frame: all of it
                      CatchUpCase{1e7f, 1.0f, 0.02f, 50},   // a ten-million-second frame
                      CatchUpCase{0.02f, 1e6f, 0.02f, 50},  // a huge time scale
                      // A tiny step, raised to 2 ms (as a float, a shade over 2 ms).
                      CatchUpCase{5.0f, 1.0f, 1e-30f, 499},
                      CatchUpCase{10.0f, 1.0f, 10.0f, 1}));  // a step longer than the cap

TEST_F(WorldStepLimitsTest, AHugeFixedStepStillRunsOnceItsTimeHasPassed) {
    m_World.GetTime().SetFixedDeltaTime(1e6f);
    EXPECT_THROW(m_World.GetTime().SetFixedDeltaTime(INFINITY), ArgumentOutOfRangeError);
    m_World.Step(1e6f);
    EXPECT_EQ(m_Counter.fixedUpdates, 1);
}

}  // namespace
}  // namespace riposte::runtime
