/*
 * Checks what cancelling a task does to its coroutine, its awaiter and the task it awaits. The
 * helper coroutines take references to the test's local flags and counters, so a test reads from
 * outside whether a coroutine went on, was unwound or saw TaskCancelledError. Tasks start inside
 * the call that creates them and then wait on the scheduler, which moves only when the test calls
 * Step. Checks made right after Cancel therefore show effects that happened within that call, and
 * a later Step shows that nothing was left to resume.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_cancelled_error.h"
#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {
namespace {

using TaskCancelTest = TaskFixture;

// Waits a frame at a time for ever, counting resumptions, with a probe local.
Task<int> Guarded(TaskScheduler& scheduler, bool& destroyed, int& resumed) {
    const DestructionProbe probe(destroyed);
    for (;;) {
        co_await NextFrame(scheduler);
        ++resumed;
    }
}

Task<> AwaitGuarded(Task<int> child, bool& destroyed, int& resumed) {
    const DestructionProbe probe(destroyed);
    co_await child;
    ++resumed;
}

// Awaits `child` and reports whether it saw TaskCancelledError.
Task<> CatchCancellation(Task<int> child, bool& caught) {
    try {
        co_await child;
    } catch (const TaskCancelledError&) {
        caught = true;
    }
}

// The co_return makes this a coroutine, unreachable as it is: without it the throw would leave the
// call itself instead of being kept in the returned task.
Task<int> FailAtOnce() {
    throw std::runtime_error("boom");
    co_return 0;
}

// Cancels itself through `self` while it runs, then tries to go on.
Task<> CancelSelf(TaskScheduler& scheduler, const TaskBase& self, bool& destroyed, bool& wentOn) {
    const DestructionProbe probe(destroyed);
    // Lets the caller assign the returned handle before `self` is used: the body starts inside the
    // call, when `self` is still the caller's empty task.
    co_await NextFrame(scheduler);
    self.Cancel();
    co_await NextFrame(scheduler);
    wentOn = true;
}

TEST_F(TaskCancelTest, ACancelledTaskIsDestroyedAndNeverResumes) {
    bool destroyed = false;
    int resumed = 0;
    const Task<int> task = Guarded(m_Scheduler, destroyed, resumed);
    Step();
    ASSERT_EQ(resumed, 1);
    task.Cancel();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(destroyed);
    // Cancelling takes the task out of the scheduler's waiting set at once, without waiting for
    // the next frame.
    EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
    Steps(2);
    EXPECT_EQ(resumed, 1);
}

TEST_F(TaskCancelTest, CancellingAnAwaiterCancelsTheTaskItAwaits) {
    bool childDestroyed = false;
    bool parentDestroyed = false;
    int childResumed = 0;
    int parentResumed = 0;
    const Task<int> child = Guarded(m_Scheduler, childDestroyed, childResumed);
    const Task<> parent = AwaitGuarded(child, parentDestroyed, parentResumed);
    parent.Cancel();
    EXPECT_TRUE(parent.IsCancelled());
    EXPECT_TRUE(child.IsCancelled());
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    Step();
    // Both counters only go up, so a sum of 0 means that neither coroutine went on.
    EXPECT_EQ(childResumed + parentResumed, 0);
}

TEST_F(TaskCancelTest, CancellingTheAwaitedTaskResumesTheAwaiterWithTaskCancelledError) {
    bool destroyed = false;
    int resumed = 0;
    bool caught = false;
    const Task<int> child = Guarded(m_Scheduler, destroyed, resumed);
    const Task<> catching = CatchCancellation(child, caught);
    bool forwardDestroyed = false;
    int forwardResumed = 0;
    const Task<int> other = Guarded(m_Scheduler, destroyed, resumed);
    const Task<> forwarding = AwaitGuarded(other, forwardDestroyed, forwardResumed);

    child.Cancel();
    // No Step comes between, so Cancel itself resumed the awaiter, which caught the error and ran
    // to its end.
    EXPECT_TRUE(caught);
    EXPECT_TRUE(catching.IsCompleted());
    bool caughtWhenDone = false;
    // Awaiting a task that is already cancelled throws without suspending, so this call has
    // finished by the time it returns.
    CatchCancellation(child, caughtWhenDone);
    EXPECT_TRUE(caughtWhenDone);

    // Not caught, the error ends the awaiter cancelled as well.
    other.Cancel();
    EXPECT_TRUE(forwarding.IsCancelled());
    EXPECT_TRUE(forwardDestroyed);
    EXPECT_EQ(forwardResumed, 0);
}

TEST_F(TaskCancelTest, CancellingADoneTaskDoesNothing) {
    const Task<int> faulted = FailAtOnce();
    // Waiting for 0 frames completes inside the call, and the result is frame 0 because the clock
    // has not been stepped yet.
    const Task<std::int64_t> completed = WaitFrames(m_Scheduler, 0);
    faulted.Cancel();
    completed.Cancel();
    Task<>().Cancel();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(completed.IsCompleted());
    EXPECT_EQ(completed.Result(), 0);
}

TEST_F(TaskCancelTest, ATaskCancelledWhileItRunsStopsAtItsNextAwait) {
    bool destroyed = false;
    bool wentOn = false;
    Task<> task;
    // Passes `task` by reference before it is assigned. The coroutine first reads it in the Step
    // below, when it already holds the coroutine's own handle.
    task = CancelSelf(m_Scheduler, task, destroyed, wentOn);
    Step();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(destroyed);
    Step();
    EXPECT_FALSE(wentOn);
}

TEST_F(TaskCancelTest, DestroyingTheSchedulerCancelsTheTasksWaitingOnIt) {
    bool childDestroyed = false;
    bool parentDestroyed = false;
    int resumed = 0;
    // Held in an optional so that the test can destroy it while tasks wait on it; the fixture's
    // own scheduler outlives the test body.
    std::optional<TaskScheduler> scheduler(std::in_place, m_Time);
    const Task<int> child = Guarded(*scheduler, childDestroyed, resumed);
    const Task<> parent = AwaitGuarded(child, parentDestroyed, resumed);
    scheduler.reset();
    EXPECT_TRUE(parent.IsCancelled());
    EXPECT_TRUE(child.IsCancelled());
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace riposte::runtime::test
