/*
 * Checks the position, movement, scrolling and buttons of the mouse as they appear frame by frame.
 * Calls on the mouse collect input that the next Step() publishes, after which deltas and edges
 * hold for that one frame.
 */
#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/mouse.h"
#include "platform/runtime/world/world.h"
#include "vec2_print.h"

namespace riposte::runtime {
namespace {

class MouseTest : public ::testing::Test {
protected:
    void Step() { world.Step(0.1f); }

    World world;
    Mouse& mouse = world.GetInput().GetMouse();
};

// Only the last position before a step counts: from (10, 20) by way of (12, 5) to (15, 18) the
// delta is (5, -2). Before the first step the position is still the initial (0, 0).
TEST_F(MouseTest, DeltaIsTheMovementSincethePreviousFrame) {
    mouse.MoveTo({10, 20});
    EXPECT_EQ(mouse.Position(), glm::vec2(0, 0));
    Step();
    EXPECT_EQ(mouse.Position(), glm::vec2(10, 20));
    EXPECT_EQ(mouse.Delta(), glm::vec2(10, 20));
    Step();
    EXPECT_EQ(mouse.Delta(), glm::vec2(0, 0));
    mouse.MoveTo({12, 5});
    mouse.MoveTo({15, 18});
    Step();
    EXPECT_EQ(mouse.Delta(), glm::vec2(5, -2));
}

// Unlike moves, scrolls within a frame are summed: (0, 1) + (0.5, 1) = (0.5, 2).
TEST_F(MouseTest, ScrollsAddUpUntilTheNextFrameOnly) {
    mouse.Scroll({0, 1});
    mouse.Scroll({0.5f, 1});
    Step();
    EXPECT_EQ(mouse.ScrollDelta(), glm::vec2(0.5f, 2));
    Step();
    EXPECT_EQ(mouse.ScrollDelta(), glm::vec2(0, 0));
}

// Right is pressed one frame before Middle, so in the second frame Right is merely held while
// Middle has its press edge.
TEST_F(MouseTest, ButtonsHaveTheirOwnEdges) {
    mouse.Press(MouseButton::Right);
    Step();
    mouse.Press(MouseButton::Middle);
    Step();
    EXPECT_TRUE(mouse.Button(MouseButton::Right).IsPressed());
    EXPECT_FALSE(mouse.Button(MouseButton::Right).WasPressedThisFrame());
    EXPECT_TRUE(mouse.Button(MouseButton::Middle).WasPressedThisFrame());
    EXPECT_FALSE(mouse.Button(MouseButton::Left).IsPressed());
    mouse.Release(MouseButton::Right);
    Step();
    EXPECT_TRUE(mouse.Button(MouseButton::Right).WasReleasedThisFrame());
    EXPECT_TRUE(mouse.Button(MouseButton::Middle).IsPressed());
}

TEST_F(MouseTest, AStrayButtonIsOutOfRange) {
    EXPECT_THROW(mouse.Button(static_cast<MouseButton>(3)), ArgumentOutOfRangeError);
    EXPECT_THROW(mouse.Press(static_cast<MouseButton>(-1)), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::runtime
