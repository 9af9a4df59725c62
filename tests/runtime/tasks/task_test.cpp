/*
 * Checks the life of a task from its start to its result or error, and how awaiters and the
 * scheduler learn of its end. Calling a coroutine runs it up to its first wait; after that Step
 * resumes it once a frame, and a task that ends resumes its awaiter within the same Step. The
 * small coroutines below pass a value on, catch an error or let it through, so tests can chain
 * them. Outcomes are read from the task handle or from locals that the coroutines write through
 * references, which must outlive the waiting coroutine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/tasks/task.h"
#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {
namespace {

using TaskTest = TaskFixture;

Task<int> AddOne(Task<int> task) { co_return co_await task + 1; }

Task<> SetAfter(TaskScheduler& scheduler, int frames, bool& done) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame(scheduler);
    done = true;
}

// Awaits `task` and records the frame it continued in.
Task<> RecordResumeFrame(TaskScheduler& scheduler, Task<std::int64_t> task,
                         std::int64_t& childFrame, std::int64_t& resumedFrame) {
    childFrame = co_await task;
    resumedFrame = scheduler.GetTime().FrameCount();
}

// With `frames` 0 it throws before any suspension, so the returned task is already faulted;
// otherwise it faults during the Step that resumes it for the last time.
Task<int> FailAfter(TaskScheduler& scheduler, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame(scheduler);
    throw std::runtime_error("boom");
}

Task<std::string> CatchMessage(Task<int> task) {
    try {
        co_await task;
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
    co_return "no error";
}

Task<int> Forward(Task<int> task) { co_return co_await task; }

// An exception_ptr can only be read by rethrowing it. `error` must not be null, and an exception
// not derived from std::exception would pass through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

TEST_F(TaskTest, StartsAtOnceAndRunsToItsFirstSuspension) {
    int count = 0;
    const Task<> task = CountFrames(m_Scheduler, count);
    // The first count comes from the synchronous start, before any frame; two Steps then add one
    // each, giving 3.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(task.IsDone());
    Steps(2);
    EXPECT_EQ(count, 3);
    // The loop has no end of its own, so it is ended here while `count` still exists.
    task.Cancel();
}

TEST_F(TaskTest, CompletedTasksAreDoneAtOnce) {
    EXPECT_TRUE(Task<>::Completed().IsCompleted());
    EXPECT_EQ(Task<int>::FromResult(7).Result(), 7);
    EXPECT_TRUE(Task<>().IsCompleted());
    // A default task reads as completed but holds no value, so asking a Task<int> for one throws.
    EXPECT_THROW(Task<int>().Result(), ArgumentError);

    const Task<std::int64_t> running = WaitFrames(m_Scheduler, 1);
    EXPECT_EQ(running.Status(), TaskStatus::Running);
    // Result does not wait: on a running task it throws.
    EXPECT_THROW(running.Result(), ArgumentError);
    Step();
    EXPECT_EQ(running.Result(), 1);
}

TEST_F(TaskTest, AwaitingADoneTaskContinuesAtOnce) {
    const Task<int> task = AddOne(Task<int>::FromResult(4));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
}

TEST_F(TaskTest, AwaiterResumesInTheFrameItsTaskCompletes) {
    std::int64_t childFrame = 0;
    std::int64_t resumedFrame = 0;
    const Task<> parent =
        RecordResumeFrame(m_Scheduler, WaitFrames(m_Scheduler, 2), childFrame, resumedFrame);
    // After one frame the child still has a wait left. The second Step completes it and resumes
    // the parent too, so both record frame 2.
    Step();
    EXPECT_FALSE(parent.IsDone());
    Step();
    EXPECT_TRUE(parent.IsCompleted());
    EXPECT_EQ(childFrame, 2);
    EXPECT_EQ(resumedFrame, 2);
}

TEST_F(TaskTest, ADroppedTaskRunsToItsEnd) {
    bool done = false;
    // The handle is dropped at once, yet the scheduler keeps the coroutine going until it ends.
    SetAfter(m_Scheduler, 2, done);
    Step();
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
}

TEST_F(TaskTest, AnErrorEndsTheTaskAndReachesItsAwaiter) {
    // Thrown before the first suspension, and after two frames.
    for (const int frames : {0, 2}) {
        SCOPED_TRACE(frames);
        const Task<int> failing = FailAfter(m_Scheduler, frames);
        const Task<std::string> catching = CatchMessage(failing);
        // Needs its own failing task, because `failing` already has an awaiter and a running task
        // accepts only one.
        const Task<int> forwarding = Forward(FailAfter(m_Scheduler, frames));
        // For 0 frames this does nothing: the tasks have ended already, and their awaiters went on
        // without suspending.
        Steps(frames);
        ASSERT_TRUE(failing.IsFaulted());
        EXPECT_EQ(MessageOf(failing.Error()), "boom");
        ASSERT_TRUE(catching.IsCompleted());
        EXPECT_EQ(catching.Result(), "boom");
        ASSERT_TRUE(forwarding.IsFaulted());
        EXPECT_EQ(MessageOf(forwarding.Error()), "boom");
    }
}

TEST_F(TaskTest, OnlyOneTaskAtATimeMayAwaitATask) {
    const Task<std::int64_t> child = WaitFrames(m_Scheduler, 1);
    std::int64_t childFrames[2] = {0, 0};
    std::int64_t resumedFrames[2] = {0, 0};
    const Task<> first = RecordResumeFrame(m_Scheduler, child, childFrames[0], resumedFrames[0]);
    const Task<> second = RecordResumeFrame(m_Scheduler, child, childFrames[1], resumedFrames[1]);
    // The second await is refused on the spot with an ArgumentError that faults `second`; `first`
    // keeps its place and completes in the Step below.
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(second.Error()), ArgumentError);
    Step();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(resumedFrames[0], 1);
}

TEST_F(TaskTest, FaultsNobodyAwaitsAfterTheSchedulerResumedThemAreReported) {
    std::vector<std::string> reported;
    m_Scheduler.SetUnobservedErrorHandler(
        [&reported](const std::exception_ptr& error) { reported.push_back(MessageOf(error)); });
    const Task<int> atStart = FailAfter(m_Scheduler, 0);
    const Task<std::string> caught = CatchMessage(FailAfter(m_Scheduler, 1));
    const Task<int> alone = FailAfter(m_Scheduler, 1);
    const Task<int> forwarded = Forward(FailAfter(m_Scheduler, 1));
    // `atStart` has already faulted, but inside its creator's call and not under the scheduler, so
    // it is not reported, now or later.
    EXPECT_TRUE(reported.empty());
    Step();
    // One report is for `alone` and one for the outer task of `forwarded`. The inner tasks of
    // `caught` and `forwarded` had awaiters to take their errors, so they are not reported.
    EXPECT_EQ(reported, (std::vector<std::string>{"boom", "boom"}));
    EXPECT_TRUE(caught.IsCompleted());
    EXPECT_TRUE(alone.IsFaulted());
    EXPECT_TRUE(forwarded.IsFaulted());
    EXPECT_TRUE(atStart.IsFaulted());
}

}  // namespace
}  // namespace riposte::runtime::test
