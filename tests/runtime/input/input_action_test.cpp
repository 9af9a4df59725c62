/*
 * Scripts touches, mouse and keyboard in a World and checks what an InputAction reads from them
 * through its bindings and processors. Device calls only queue input: Step() makes it visible as
 * the state of the new frame, so the tests script first, step, then read. ReadValue works on
 * demand from that state, which is why enabling an action or changing the resolution shows up
 * without another step. Bindings or processors that cannot be used are checked through the return
 * value of AddBinding and the warnings in the world's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/input/input_action.h"
#include "platform/runtime/world/world.h"
#include "touch_camera_text.h"
#include "vec2_print.h"

namespace riposte::runtime {
namespace {

// A quarter of a second is a power of two, so dividing by it is exact in binary floating point and
// the tests can compare results with EXPECT_EQ.
constexpr float STEP_SECONDS = 0.25f;

// The world is declared before the two references because members initialize in declaration order
// and both refer to devices that the world's input system hands out.
class InputActionTest : public ::testing::Test {
protected:
    InputActionTest() { world.GetScreen().SetSize(1000, 500); }

    void Step() { world.Step(STEP_SECONDS); }
    // Returns an enabled action that has one binding and the default value type, which the log
    // text below calls Vector2. The name "Look" matters, since warnings are looked up by it. A
    // refused binding fails the test here but does not stop it.
    InputAction Make(std::string_view path, std::string_view processors = {}) {
        InputAction action(world.GetInput(), "Look");
        EXPECT_TRUE(action.AddBinding(path, processors));
        action.Enable();
        return action;
    }

    World world;
    Touchscreen& touches = *world.GetInput().CurrentTouchscreen();
    Mouse& mouse = world.GetInput().GetMouse();
};

// The second frame skips slot 0, which has ended, and reads slot 2: (310, 305) - (300, 300) = (10,
// 5). The third frame passes on to slot 4: (403, 400) - (401, 401) = (2, -1). With no touch left
// the delta is zero.
TEST_F(InputActionTest, TheTouchscreenDeltaIsTheFirstTouchInProgress) {
    const InputAction action = Make("<Touchscreen>/delta");
    touches.BeginTouch(0, {10, 10});
    touches.BeginTouch(2, {300, 300});
    touches.BeginTouch(4, {400, 400});
    Step();
    touches.EndTouch(0);
    touches.MoveTouch(2, {310, 305});
    touches.MoveTouch(4, {401, 401});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(10, 5));
    touches.MoveTouch(2, {320, 305});
    touches.EndTouch(2);
    touches.MoveTouch(4, {403, 400});
    Step();
    // Slot 2 moved as it ended, but a touch that ended is no longer in progress.
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(2, -1));
    touches.EndTouch(4);
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

// Slot 3 came down alone, so it is the primary touch and still reads (30, 40) in the frame it
// ends. One frame later the primary reads zero although slot 1 is down, because a finger that
// joined later does not take over.
TEST_F(InputActionTest, PrimaryAndSlotBindingsReadTheirTouch) {
    const InputAction primary = Make("<Touchscreen>/primaryTouch/position");
    const InputAction slot = Make("<Touchscreen>/touch3/position");
    touches.BeginTouch(3, {30, 40});
    Step();
    touches.BeginTouch(1, {10, 20});
    touches.EndTouch(3);
    Step();
    EXPECT_EQ(primary.ReadValue<glm::vec2>(), glm::vec2(30, 40));
    Step();
    EXPECT_EQ(primary.ReadValue<glm::vec2>(), glm::vec2(0, 0));
    // A free slot keeps the last position of its touch.
    EXPECT_EQ(slot.ReadValue<glm::vec2>(), glm::vec2(30, 40));
}

TEST_F(InputActionTest, ProcessorsDivideByTheScreenAndTheUnscaledFrameTime) {
    world.GetTime().SetTimeScale(0.5f);
    const InputAction action =
        Make("<Mouse>/delta", "scaleVector2(x=2,y=2),divideScreenSize,divideDeltaTime");
    mouse.MoveTo({100, 50});
    Step();
    // (100, 50) × 2 / (1000, 500) / 0.25 s.
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.8f, 0.8f));
    // No step follows, so the processors must use the resolution at the time of reading: 200 / 500
    // / 0.25 = 1.6 and 100 / 250 / 0.25 = 1.6.
    world.GetScreen().SetResolution(500, 250, true);
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(1.6f, 1.6f));
}

// Both bindings are live at once and the one with the larger processed value wins. The delta (10,
// 20) becomes (10, -20), (30, -60), (0.03, -0.12) and finally (0.12, -0.48), well below the (6,
// -2.4) of the position.
TEST_F(InputActionTest, TheTouchCameraBindingsReadTheLargerOfPositionAndDelta) {
    const std::string text = test::TouchCameraProcessorText();
    InputAction action(world.GetInput(), "Half-Left Touch For Mobile");
    EXPECT_TRUE(action.AddBinding("<Touchscreen>/position", text));
    EXPECT_TRUE(action.AddBinding("<Touchscreen>/delta", text));
    // Stops the test if a binding is absent, since the next line indexes the second one.
    ASSERT_EQ(action.Bindings().size(), 2u);
    EXPECT_EQ(action.Bindings()[1].m_Processors.size(), 4u);
    action.Enable();
    touches.BeginTouch(0, {490, 80});
    Step();
    touches.MoveTouch(0, {500, 100});
    Step();
    // Position (500, 100): y negated, × 3, / (1000, 500), / 0.25 s; the delta gives less.
    const glm::vec2 value = action.ReadValue<glm::vec2>();
    EXPECT_FLOAT_EQ(value.x, 6.0f);
    EXPECT_FLOAT_EQ(value.y, -2.4f);
    // An empty log shows that the line breaks and padding inside the processor text raise no
    // warning.
    EXPECT_TRUE(world.GetLog().Entries().empty());
}

// The path given to the constructor adds a binding but does not enable the action. Enable and
// Disable act on the next read without a step, and the mouse position of the current frame is
// available at once.
TEST_F(InputActionTest, ADisabledActionReadsZero) {
    InputAction action(world.GetInput(), "Touch Position", InputValueType::Vector2,
                       "<Mouse>/position");
    ASSERT_EQ(action.Bindings().size(), 1u);
    mouse.MoveTo({7, 8});
    Step();
    EXPECT_FALSE(action.IsEnabled());
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0, 0));
    action.Enable();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(7, 8));
    action.Disable();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

// A number action can bind one component of a vector control: scroll (0, 2) gives y = 2, inverted
// to -2. A button reads 1 while held. Scroll lasts a single frame, so zoom is back at zero after
// the second step; a negative zero from the inversion would still compare equal.
TEST_F(InputActionTest, NumberAndButtonActionsReadComponentsAndKeys) {
    InputAction zoom(world.GetInput(), "Zoom", InputValueType::Float);
    EXPECT_TRUE(zoom.AddBinding("<Mouse>/scroll/y", "invert"));
    zoom.Enable();
    InputAction reset(world.GetInput(), "Reset", InputValueType::Button, "<Keyboard>/f");
    reset.Enable();
    mouse.Scroll({0, 2});
    world.GetInput().GetKeyboard().Press(Key::F);
    Step();
    EXPECT_EQ(zoom.ReadValue<float>(), -2.0f);
    EXPECT_TRUE(reset.IsPressed());
    EXPECT_EQ(reset.ReadValue<float>(), 1.0f);
    world.GetInput().GetKeyboard().Release(Key::F);
    Step();
    EXPECT_FALSE(reset.IsPressed());
    EXPECT_EQ(zoom.ReadValue<float>(), 0.0f);
}

// Reading a vector action as a float, or a button as a vector, throws instead of converting. A
// value type outside the enumeration is already refused by the constructor.
TEST_F(InputActionTest, ReadingTheOtherKindOfValueIsAnArgumentError) {
    const InputAction look = Make("<Mouse>/delta");
    InputAction jump(world.GetInput(), "Jump", InputValueType::Button, "<Keyboard>/space");
    EXPECT_THROW(look.ReadValue<float>(), ArgumentError);
    EXPECT_THROW(jump.ReadValue<glm::vec2>(), ArgumentError);
    EXPECT_THROW(InputAction(world.GetInput(), "Stray", static_cast<InputValueType>(7)),
                 ArgumentOutOfRangeError);
}

// The two refusals have different reasons: the first path resolves to no control, the second to a
// key, which cannot feed a vector action. Both return false, leave the binding list empty and log
// a warning.
TEST_F(InputActionTest, UnusableBindingsAreReportedAndNotAdded) {
    InputAction action(world.GetInput(), "Look");
    EXPECT_FALSE(action.AddBinding("<Gamepad>/rightStick"));
    EXPECT_FALSE(action.AddBinding("<Keyboard>/f"));
    EXPECT_TRUE(action.Bindings().empty());
    EXPECT_TRUE(world.GetLog().Contains(
        LogLevel::Warning,
        "InputAction \"Look\": binding \"<Gamepad>/rightStick\": ignored, no such control"));
    EXPECT_TRUE(world.GetLog().Contains(LogLevel::Warning,
                                        "InputAction \"Look\": binding \"<Keyboard>/f\": ignored, "
                                        "the control does not fit a Vector2 action"));
}

// An unknown processor costs only itself. Make expects the binding to be accepted, and the scale
// after the bad entry still turns (1, 1) into (2, 3).
TEST_F(InputActionTest, BadProcessorsAreReportedAndTheRestStillApply) {
    const InputAction action = Make("<Mouse>/position", "squash,scaleVector2(x=2,y=3)");
    EXPECT_TRUE(world.GetLog().Contains(LogLevel::Warning,
                                        "InputAction \"Look\": binding \"<Mouse>/position\": "
                                        "ignored input processor \"squash\": unknown processor"));
    mouse.MoveTo({1, 1});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(2, 3));
}

TEST_F(InputActionTest, TouchBindingsReadZeroWithoutATouchscreen) {
    const InputAction action = Make("<Touchscreen>/touch0/position");
    touches.BeginTouch(0, {5, 5});
    Step();
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(5, 5));
    // Removing the device takes effect on the next read without a step, and the binding reads zero
    // instead of the slot's last position.
    world.GetInput().SetTouchscreenPresent(false);
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace riposte::runtime
