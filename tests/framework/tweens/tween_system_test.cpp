/*
 * Drives tweens through a World in quarter-second frames and checks when their update function is
 * called and when their handles report that they are finished. A tween is started with an owner
 * object, a key and an input, and the returned handle is how a test follows it. The fixture's
 * update function stores the value and the progress it receives, so both the result and the number
 * of calls can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/framework/effects/framework_services.h"
#include "platform/framework/tweens/tween_system.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

using runtime::TimeMode;

// A World of quarter-second frames and one object whose tweened value is `value`.
class TweenSystemTest : public ::testing::Test {
protected:
    // A quarter is exact in binary, so the recorded progress can be compared without a tolerance.
    static constexpr float FRAME = 0.25f;

    TweenInput Input(float duration, Easing::Type easing = Easing::Type::Linear,
                     TimeMode time = TimeMode::Game) {
        // The range is 0 to 10, so the value is ten times the progress passed in.
        return {0.0f, 10.0f, duration, easing, time, [this](float from, float to, float t) {
                    value = from + (to - from) * t;
                    steps.push_back(t);
                }};
    }

    runtime::World world;
    runtime::SceneObject& object = world.CreateObject("Widget");
    // Starts outside the range of the tween, so an update that was not called shows up.
    float value = -1.0f;
    std::vector<float> steps;
};

TEST_F(TweenSystemTest, StepsOncePerFrameAndFinishesAtTheEnd) {
    const TweenHandle handle = TweenSystem::Start(object, "value", Input(1.0f));
    EXPECT_FALSE(handle.IsFinished());
    for (int frame = 0; frame < 3; ++frame)
        world.Step(FRAME);
    EXPECT_FALSE(handle.IsFinished());
    EXPECT_FLOAT_EQ(value, 7.5f);
    world.Step(FRAME);
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_FLOAT_EQ(value, 10.0f);
    world.Step(FRAME);
    // The fifth frame adds no step, and neither does Start when the duration is not zero.
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(TweenSystemTest, EasesTheProgress) {
    TweenSystem::Start(object, "value", Input(1.0f, Easing::Type::QuadIn));
    world.Step(FRAME);
    world.Step(FRAME);
    // Two frames out of four give a raw progress of 0.5. The update function only interpolates
    // linearly, so the progress must be eased before it gets there.
    EXPECT_FLOAT_EQ(value, 10.0f * Easing::Evaluate(Easing::Type::QuadIn, 0.5f));
}

TEST_F(TweenSystemTest, ReadsTheClockItNames) {
    world.GetTime().SetTimeScale(0.5f);
    // The two tweens need different keys, or the second would replace the first.
    const TweenHandle game = TweenSystem::Start(object, "game", Input(0.5f, Easing::Type::Linear));
    const TweenHandle unscaled = TweenSystem::Start(
        object, "unscaled", Input(0.5f, Easing::Type::Linear, TimeMode::Unscaled));
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_TRUE(unscaled.IsFinished());
    EXPECT_FALSE(game.IsFinished());  // half a second of real time is a quarter of game time
}

TEST_F(TweenSystemTest, ASameKeyOnTheSameObjectReplacesTheRunningTween) {
    const TweenHandle first = TweenSystem::Start(object, "value", Input(1.0f));
    runtime::SceneObject& other = world.CreateObject("Other");
    const TweenHandle elsewhere = TweenSystem::Start(other, "value", Input(1.0f));
    const TweenHandle otherKey = TweenSystem::Start(object, "alpha", Input(1.0f));
    world.Step(FRAME);
    const TweenHandle second = TweenSystem::Start(object, "value", Input(1.0f));
    // The replaced tween is finished as soon as Start returns, without another frame.
    EXPECT_TRUE(first.IsFinished());
    EXPECT_FALSE(second.IsFinished());
    EXPECT_FALSE(elsewhere.IsFinished());
    EXPECT_FALSE(otherKey.IsFinished());
    // Three are left: the replacement, the one on the other object and the one under the other
    // key.
    EXPECT_EQ(FrameworkServices::Get<TweenSystem>(world).RunningCount(), 3u);
}

TEST_F(TweenSystemTest, ZeroDurationStepsToTheEndAtOnce) {
    const TweenHandle handle = TweenSystem::Start(object, "value", Input(0.0f));
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenSystemTest, ADestroyedObjectEndsItsTweensWithoutAStep) {
    const TweenHandle handle = TweenSystem::Start(object, "value", Input(1.0f));
    world.Step(FRAME);
    world.Destroy(object);
    world.Step(FRAME);
    // The next frame ends the tween without calling the update function, so the value does not
    // jump to its end.
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(TweenSystemTest, TheServiceGoingAwayFinishesItsTweens) {
    const TweenHandle handle = TweenSystem::Start(object, "value", Input(1.0f));
    // The tween system lives on this object and goes away with it. Code that polls a handle would
    // wait forever if the handle did not turn finished.
    world.Destroy(FrameworkServices::Object(world));
    world.Step(FRAME);
    EXPECT_TRUE(handle.IsFinished());
}

TEST_F(TweenSystemTest, AnEmptyUpdateIsAnArgumentError) {
    // A default input has no update function, and Start itself throws instead of leaving it to the
    // first frame.
    EXPECT_THROW(TweenSystem::Start(object, "value", TweenInput{}), runtime::ArgumentError);
}

}  // namespace
}  // namespace riposte::framework
