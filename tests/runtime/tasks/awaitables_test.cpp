/*
 * Checks when tasks waiting on NextFrame, WaitSeconds and WaitUntil continue. A task runs at once
 * up to its first wait, and from then on each Step of the fixture moves the clock one frame and
 * lets the scheduler resume what is due. The helper coroutines make the moment visible by logging
 * an id, counting checks or returning the frame number on completion. They take their logs and
 * flags by reference, so those variables must outlive the waiting task.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/tasks/awaitables.h"
#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {
namespace {

using AwaitablesTest = TaskFixture;

// Records its id and the frame each time it resumes, `frames` times.
Task<> LogFrames(TaskScheduler& scheduler, int id, int frames, std::vector<int>& log) {
    // Just the id is logged; the frame follows from the Step after which the entry appears.
    // Callers drop the returned Task, and the coroutine keeps running without it.
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame(scheduler);
        log.push_back(id);
    }
}

// On its first resumption, starts another LogFrames.
Task<> StartAnotherOnResume(TaskScheduler& scheduler, std::vector<int>& log) {
    co_await NextFrame(scheduler);
    log.push_back(0);
    // Called while the scheduler is resuming tasks, so the new wait is added in the middle of a
    // pass.
    LogFrames(scheduler, 9, 1, log);
}

Task<std::int64_t> FrameAfterSeconds(TaskScheduler& scheduler, double seconds, TimeMode mode) {
    co_await WaitSeconds(scheduler, seconds, mode);
    co_return scheduler.GetTime().FrameCount();
}

// Waits until `flag` is set, counting how often the condition is checked.
Task<std::int64_t> FrameWhenSet(TaskScheduler& scheduler, const bool& flag, int& checks) {
    // Captures by reference, so each check sees the caller's current flag and counts into the
    // caller's variable.
    co_await WaitUntil(scheduler, [&flag, &checks] {
        ++checks;
        return flag;
    });
    co_return scheduler.GetTime().FrameCount();
}

Task<> WaitUntilThrows(TaskScheduler& scheduler, const bool& fail) {
    co_await WaitUntil(scheduler, [&fail] {
        if (fail) throw std::runtime_error("bad condition");
        return false;
    });
}

TEST_F(AwaitablesTest, NextFrameResumesOncePerFrameInStartOrder) {
    std::vector<int> log;
    LogFrames(m_Scheduler, 1, 2, log);
    LogFrames(m_Scheduler, 2, 2, log);
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(AwaitablesTest, AWaitStartedDuringAFrameWaitsForTheNextFramesPass) {
    std::vector<int> log;
    // As from Update: the clock has advanced, the frame's pass has not run yet.
    m_Time.BeginFrame(FRAME_SECONDS);
    LogFrames(m_Scheduler, 1, 1, log);
    m_Scheduler.ResumeWaiting(m_Time);
    EXPECT_TRUE(log.empty());
    // Started by a task the pass resumes: also from the next pass on.
    StartAnotherOnResume(m_Scheduler, log);
    Step();
    // The pass that logs 0 also starts the task with id 9, which must not be resumed in that same
    // pass and so appears one Step later.
    EXPECT_EQ(log, (std::vector<int>{1, 0}));
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 0, 9}));
}

TEST_F(AwaitablesTest, ARepeatingTaskIsResumedOncePerFrame) {
    int count = 0;
    const Task<> task = CountFrames(m_Scheduler, count);
    Steps(3);
    // Three frames take the count to 4, one more than the frames. The scheduler still holds a
    // single wait, so a repeated wait replaces the previous one instead of adding to it.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m_Scheduler.WaitingCount(), 1u);
    task.Cancel();
}

TEST_F(AwaitablesTest, WaitSecondsFollowsItsClockUnderATimeScale) {
    struct Case {
        TimeMode mode;
        double seconds;
        std::int64_t frame;
    };
    // 0.25 s frames at half speed: game time advances 0.125 s a frame.
    const Case cases[] = {
        {TimeMode::Game, 0.5, 4},     {TimeMode::Unscaled, 0.5, 2}, {TimeMode::Game, 0.3, 3},
        {TimeMode::Unscaled, 0.3, 2}, {TimeMode::Game, 0.0, 1},     {TimeMode::Unscaled, -1.0, 1},
    };
    m_Time.SetTimeScale(0.5f);
    std::vector<Task<std::int64_t>> tasks;
    for (const Case& c : cases)
        tasks.push_back(FrameAfterSeconds(m_Scheduler, c.seconds, c.mode));
    Steps(4);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(tasks[i].IsCompleted());
        EXPECT_EQ(tasks[i].Result(), cases[i].frame);
    }
}

TEST_F(AwaitablesTest, WaitSecondsStartsFromTheSchedulersClock) {
    Steps(2);
    const Task<std::int64_t> task = FrameAfterSeconds(m_Scheduler, 0.5, TimeMode::Unscaled);
    Steps(2);
    ASSERT_TRUE(task.IsCompleted());
    // The wait starts at frame 2, and 0.5 s at 0.25 s a frame adds two more. Measured from time
    // zero, it would have been due already at frame 3.
    EXPECT_EQ(task.Result(), 4);
}

TEST_F(AwaitablesTest, WaitSecondsRefusesAStrayTimeMode) {
    const Task<std::int64_t> task = FrameAfterSeconds(m_Scheduler, 1.0, static_cast<TimeMode>(7));
    // The error is stored in the task rather than thrown at the caller, and it is there before any
    // frame runs.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Error()), ArgumentOutOfRangeError);
}

TEST_F(AwaitablesTest, WaitUntilContinuesAtOnceWhenTheConditionHolds) {
    const bool flag = true;
    int checks = 0;
    const Task<std::int64_t> task = FrameWhenSet(m_Scheduler, flag, checks);
    ASSERT_TRUE(task.IsCompleted());
    // Frame 0 means that no Step was needed: the condition is checked once on the spot, and
    // nothing is queued with the scheduler.
    EXPECT_EQ(task.Result(), 0);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
}

TEST_F(AwaitablesTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    int checks = 0;
    const Task<std::int64_t> task = FrameWhenSet(m_Scheduler, flag, checks);
    Steps(2);
    // One check when the wait starts and one for each of the two frames.
    EXPECT_EQ(checks, 3);
    flag = true;
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 3);
    EXPECT_EQ(checks, 4);
}

TEST_F(AwaitablesTest, AConditionThatThrowsEndsTheWaitingTaskWithItsError) {
    bool fail = false;
    const Task<> task = WaitUntilThrows(m_Scheduler, fail);
    // The first check at the start and this one both return false, so the task is still waiting
    // when the condition begins to throw. The exception then ends up in the task and does not
    // escape from Step.
    Step();
    EXPECT_FALSE(task.IsDone());
    fail = true;
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Error()), std::runtime_error);
}

}  // namespace
}  // namespace riposte::runtime::test
