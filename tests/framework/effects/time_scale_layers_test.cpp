#include "platform/framework/effects/time_scale_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/framework/effects/framework_services.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

class TimeScaleLayersTest : public ::testing::Test {
protected:
    // The time scale read after each of `frames` quarter-second frames of real time.
    std::vector<float> ScalesOver(int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            m_World.Step(0.25f);
            scales.push_back(m_World.GetTime().TimeScale());
        }
        return scales;
    }

    runtime::World m_World;
    TimeScaleLayers& m_Layers = FrameworkServices::Get<TimeScaleLayers>(m_World);
};

TEST_F(TimeScaleLayersTest, AHitPauseWaitsItsDelayAndLastsItsDurationInRealTime) {
    m_World.GetTime().SetTimeScale(0.8f);
    m_Layers.SetTimeScale(0.05f, 0.5f, 0.5f, 999);
    EXPECT_EQ(m_World.GetTime().TimeScale(), 0.8f);
    EXPECT_FALSE(m_Layers.IsRunning(999));

    EXPECT_EQ(ScalesOver(5), (std::vector<float>{0.8f, 0.05f, 0.05f, 0.8f, 0.8f}));
    // Two frames ran at 0.8 before the pause, two during it, one after.
    EXPECT_NEAR(m_World.GetTime().GameTime(), 0.25 * (3 * 0.8 + 2 * 0.05), 1e-6);
}

TEST_F(TimeScaleLayersTest, TheHighestRunningLayerWinsAndTheScaleIsRestoredAfterAll) {
    m_Layers.SetTimeScale(0.5f, 1.0f, 0.0f, 1);
    EXPECT_EQ(m_World.GetTime().TimeScale(), 0.5f);  // applied at once
    m_Layers.SetTimeScale(0.1f, 0.25f, 0.25f, 2);
    m_Layers.SetTimeScale(2.0f, 0.25f, 0.0f, 0);
    EXPECT_EQ(ScalesOver(5), (std::vector<float>{0.1f, 0.5f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(TimeScaleLayersTest, ARequestReplacesItsLayersRequestAndClearOrDisableEndIt) {
    m_Layers.SetTimeScale(0.5f, 10.0f, 0.0f, 3);
    m_Layers.SetTimeScale(0.25f, 10.0f, 0.0f, 3);
    EXPECT_EQ(m_World.GetTime().TimeScale(), 0.25f);
    m_Layers.Clear(3);
    EXPECT_EQ(m_World.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(m_Layers.IsRunning(3));

    m_Layers.SetTimeScale(0.5f, 10.0f, 0.0f, 3);
    m_Layers.SetTimeScale(0.5f, 0.0f, 0.0f, 3);  // no duration: clears the layer
    EXPECT_EQ(m_World.GetTime().TimeScale(), 1.0f);

    m_Layers.SetTimeScale(0.5f, 10.0f, 0.0f, 3);
    EXPECT_TRUE(m_Layers.IsRunning(3));
    m_Layers.SetEnabled(false);
    EXPECT_EQ(m_World.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(m_Layers.IsRunning(3));
}

// The designer-facing layers take only finite scales: a NaN or infinite one is refused and
// the running request stays; a negative one runs as 0.
TEST_F(TimeScaleLayersTest, NonFiniteScalesAreRefusedAndNegativeOnesStopTime) {
    m_Layers.SetTimeScale(0.5f, 1.0f, 0.0f, 1);
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        EXPECT_THROW(m_Layers.SetTimeScale(bad, 1.0f, 0.0f, 1), runtime::ArgumentOutOfRangeError);
    }
    EXPECT_EQ(ScalesOver(1), std::vector<float>{0.5f});
    m_Layers.SetTimeScale(-3.0f, 1.0f, 0.0f, 2);
    EXPECT_EQ(ScalesOver(1), std::vector<float>{0.0f});
}

}  // namespace
}  // namespace riposte::framework
