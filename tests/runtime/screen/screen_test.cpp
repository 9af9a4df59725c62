/*
 * Checks how the screen separates the requests it records from the size it takes on, which sizes
 * and densities it accepts, how pixels turn into viewport fractions, and the graphics memory
 * setting. SetResolution counts and remembers a request even when it cannot be applied, whereas
 * SetSize changes the size without counting as one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/screen/screen.h"
#include "platform/runtime/screen/system_info.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

TEST(Screen, ResolutionRequestsAreRecordedAndApplied) {
    World world;
    Screen& screen = world.GetScreen();
    EXPECT_EQ(screen.ResolutionRequestCount(), 0);
    screen.SetResolution(1440, 810, false);
    // Puts the two requests in different frames. The second repeats the first exactly and is still
    // counted.
    world.Step(0.1f);
    screen.SetResolution(1440, 810, false);
    EXPECT_EQ(screen.ResolutionRequestCount(), 2);
    EXPECT_EQ(screen.Width(), 1440);
    EXPECT_EQ(screen.Height(), 810);
    EXPECT_FALSE(screen.FullScreen());
    const ResolutionRequest& last = screen.LastResolutionRequest();
    EXPECT_EQ(last.m_Width, 1440);
    EXPECT_EQ(last.m_Height, 810);
    EXPECT_FALSE(last.m_FullScreen);
}

TEST(Screen, ARequestWithoutAreaIsRecordedButNotApplied) {
    Screen screen;
    // The whole request is held back, not just the zero width: the screen stays in full screen
    // although false was asked for.
    screen.SetResolution(0, 1080, false);
    EXPECT_EQ(screen.ResolutionRequestCount(), 1);
    EXPECT_EQ(screen.LastResolutionRequest().m_Width, 0);
    EXPECT_EQ(screen.Width(), Screen::DEFAULT_WIDTH);
    EXPECT_TRUE(screen.FullScreen());
}

TEST(Screen, SizeAndDensityMustBePositive) {
    Screen screen;
    EXPECT_THROW(screen.SetSize(0, 100), ArgumentError);
    EXPECT_THROW(screen.SetSize(100, -1), ArgumentError);
    EXPECT_THROW(screen.SetDpi(0.0f), ArgumentError);
    // NaN makes every ordered comparison false, so a bare test for dpi <= 0 would let it through.
    EXPECT_THROW(screen.SetDpi(std::numeric_limits<float>::quiet_NaN()), ArgumentError);
    screen.SetSize(1081, 600);
    screen.SetDpi(401.0f);
    EXPECT_EQ(screen.Width(), 1081);
    EXPECT_EQ(screen.Dpi(), 401.0f);
    EXPECT_EQ(screen.ResolutionRequestCount(), 0);
}

TEST(Screen, PixelsBecomeViewportFractions) {
    Screen screen;
    screen.SetSize(1000, 500);
    // Each axis is divided by its own size: 250 / 1000 = 0.25 and 500 / 500 = 1, both exact in
    // binary, so no tolerance is needed.
    const glm::vec2 point = screen.ScreenToViewportPoint({250, 500});
    EXPECT_EQ(point.x, 0.25f);
    EXPECT_EQ(point.y, 1.0f);
}

TEST(SystemInfo, GraphicsMemoryIsSettableAndNeverNegative) {
    World world;
    SystemInfo& info = world.GetSystemInfo();
    EXPECT_EQ(info.GraphicsMemorySize(), SystemInfo::DEFAULT_GRAPHICS_MEMORY_SIZE);
    info.SetGraphicsMemorySize(512);
    EXPECT_EQ(info.GraphicsMemorySize(), 512);
    EXPECT_THROW(info.SetGraphicsMemorySize(-1), ArgumentError);
    EXPECT_EQ(info.GraphicsMemorySize(), 512);
}

}  // namespace
}  // namespace riposte::runtime
