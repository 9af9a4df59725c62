/*
 * Sets a device memory size, adds a scaler, steps the world by a chosen time and checks the scale
 * factor and the resolution last requested from the screen. Each step closes a share k of the gap
 * between the current scale and the target, with k taken as the step time over ten seconds and at
 * most 1. Every test calls Add first, as the scaler pointer is null until then.
 */
#include <gtest/gtest.h>

#include "app/display/dynamic_resolution_scaler.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {
namespace {

// A scaler with the defaults on a device whose graphics memory sets the target scale: half the
// reference memory gives m = 0.5 and the target 0.75.
class DynamicResolutionScalerTest : public ::testing::Test {
protected:
    void Add(int graphicsMemory) {
        // The memory size is in place before the component exists, so the scaler cannot start from
        // another value.
        world.GetSystemInfo().SetGraphicsMemorySize(graphicsMemory);
        scaler = &world.CreateObject("Scaler").AddComponent<DynamicResolutionScaler>();
    }
    const runtime::ResolutionRequest& Last() { return world.GetScreen().LastResolutionRequest(); }

    runtime::World world;
    DynamicResolutionScaler* scaler = nullptr;
};

TEST_F(DynamicResolutionScalerTest, FullMemoryKeepsTheReferenceResolutionAndAsksEveryFrame) {
    // Twice the reference memory must still give a scale of 1, not more.
    Add(DynamicResolutionScaler::REFERENCE_GRAPHICS_MEMORY_MB * 2);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(world.Application().TargetFrameRate(), 60);
    EXPECT_EQ(world.GetScreen().ResolutionRequestCount(), 2);
    EXPECT_EQ(Last().m_Width, 1920);
    EXPECT_EQ(Last().m_Height, 1080);
    EXPECT_TRUE(Last().m_FullScreen);
}

TEST_F(DynamicResolutionScalerTest, ALongStallClosesTheGapAtOnce) {
    Add(DynamicResolutionScaler::REFERENCE_GRAPHICS_MEMORY_MB / 2);
    // k = 10 / 10 = 1, so the scale lands on 0.75 in one step and 1920 × 0.75 = 1440.
    world.Step(10.0f);
    EXPECT_FLOAT_EQ(scaler->CurrentScaleFactor(), 0.75f);
    EXPECT_EQ(Last().m_Width, 1440);
    EXPECT_EQ(Last().m_Height, 810);
}

TEST_F(DynamicResolutionScalerTest, AStallBeyondTenSecondsStopsAtTheTargetWithoutOvershoot) {
    Add(DynamicResolutionScaler::REFERENCE_GRAPHICS_MEMORY_MB / 2);
    world.Step(30.0f);  // k = 3 before its clamp: 1 + 3 × (0.75 − 1) would give 0.25
    EXPECT_FLOAT_EQ(scaler->CurrentScaleFactor(), 0.75f);
    EXPECT_EQ(Last().m_Width, 1440);
}

TEST_F(DynamicResolutionScalerTest, AShortFrameClosesItsShareOfTheGap) {
    Add(0);            // target 0.5
    world.Step(1.0f);  // k = 0.1: 1 + 0.1 × (0.5 − 1)
    EXPECT_FLOAT_EQ(scaler->CurrentScaleFactor(), 0.95f);
    EXPECT_EQ(Last().m_Width, 1824);
    EXPECT_EQ(Last().m_Height, 1026);
}

TEST_F(DynamicResolutionScalerTest, HalvesRoundToTheEvenNeighbour) {
    Add(0);
    scaler->SetMinScaleFactor(0.5f);
    scaler->SetReferenceResolution({5.0f, 7.0f});  // 2.5 → 2 and 3.5 → 4
    // A full ten-second step reaches exactly 0.5, which makes both products true halves; rounding
    // halves up would give 3 for the width.
    world.Step(10.0f);
    EXPECT_EQ(Last().m_Width, 2);
    EXPECT_EQ(Last().m_Height, 4);
}

}  // namespace
}  // namespace riposte::app
