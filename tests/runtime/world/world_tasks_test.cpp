/*
 * Runs coroutine tasks on a world and checks when they resume, how time scale affects their waits,
 * and how they end on cancellation or failure. Tasks and recording components write to one
 * journal, so the order of its entries shows how resumption falls between the lifecycle hooks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/tasks/awaitables.h"
#include "support/recording_component.h"

namespace riposte::runtime {
namespace {

using testing::RecordingComponent;
using Journal = std::vector<std::string>;

// Writes its entry when the coroutine's locals go, whether the body finished or was cancelled at
// its wait.
struct Guard {
    Journal* journal;
    ~Guard() { journal->emplace_back("locals destroyed"); }
};

Task<> WaitThenRecord(World& world, Journal& journal, double seconds, TimeMode mode) {
    Guard guard{&journal};
    co_await WaitSeconds(world.GetTasks(), seconds, mode);
    journal.push_back("resumed@" + std::to_string(world.GetTime().FrameCount()));
}

// The wait makes the exception surface inside a world step instead of at the call.
Task<> FailNextFrame(World& world) {
    co_await NextFrame(world.GetTasks());
    throw std::runtime_error("blade missing");
}

class WorldTasksTest : public ::testing::Test {
protected:
    // A long fixed step keeps FixedUpdate entries out of the journals compared below.
    WorldTasksTest() { world.GetTime().SetFixedDeltaTime(10.0f); }

    // Declared before the world so that it outlives it: components may still write while the world
    // is destroyed.
    Journal journal;
    World world;
};

TEST_F(WorldTasksTest, TasksResumeAfterUpdateAndBeforeLateUpdate) {
    SceneObject& object = world.CreateObject("hero");
    object.AddComponent<RecordingComponent>(journal, "a");
    world.Step(0.1f);
    journal.clear();
    Task<> task = WaitThenRecord(world, journal, 0.0, TimeMode::Game);
    world.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"a.Update@2", "resumed@2", "locals destroyed", "a.LateUpdate@2"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(WorldTasksTest, GameTimeWaitsStretchUnderATimeScaleAndUnscaledOnesDoNot) {
    world.GetTime().SetTimeScale(0.5f);
    Task<> game = WaitThenRecord(world, journal, 0.5, TimeMode::Game);
    Task<> unscaled = WaitThenRecord(world, journal, 0.5, TimeMode::Unscaled);
    // At scale 0.5 this step adds only 0.25 game seconds, half of the wait; the second step
    // completes it.
    world.Step(0.5f);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(game.IsDone());
    world.Step(0.5f);
    EXPECT_TRUE(game.IsCompleted());
}

TEST_F(WorldTasksTest, RoutinesStopWhenTheirObjectIsDestroyed) {
    SceneObject& object = world.CreateObject("hero");
    auto& owner = object.AddComponent<RecordingComponent>(journal, "a");
    Task<> routine = owner.StartRoutine(WaitThenRecord(world, journal, 1.0, TimeMode::Game));
    journal.clear();
    world.Destroy(object);
    EXPECT_TRUE(routine.IsCancelled());
    // The routine is cancelled between the two hooks, so its locals are gone before OnDestroy
    // runs.
    EXPECT_EQ(journal, (Journal{"a.OnDisable@0", "locals destroyed", "a.OnDestroy@0"}));
    world.Step(2.0f);
    EXPECT_EQ(journal.size(), 3u);  // never resumed
}

TEST_F(WorldTasksTest, AFailedRoutineNobodyAwaitsIsLogged) {
    Task<> task = FailNextFrame(world);
    world.Step(0.1f);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(world.GetLog().Contains(LogLevel::Error, "Task failed: blade missing"));
}

}  // namespace
}  // namespace riposte::runtime
