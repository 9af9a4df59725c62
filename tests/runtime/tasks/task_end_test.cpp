#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_cancelled_error.h"
#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {
namespace {

using TaskEndTest = TaskFixture;

enum class End { Completes, Throws, Fails, EndsCancelled };

// Waits a frame, then ends as `end` says; `wentOn` is set only if it carries on after ending.
Task<int> EndAfterAFrame(TaskScheduler& scheduler, End end, bool& destroyed, bool& wentOn) {
    const DestructionProbe probe(destroyed);
    co_await NextFrame(scheduler);
    if (end == End::Throws) throw TaskCancelledError();
    if (end == End::Fails) throw std::runtime_error("boom");
    if (end == End::EndsCancelled) co_await EndCancelled();
    wentOn = end == End::EndsCancelled;
    co_return 7;
}

// Awaits `child`, noting whether it saw TaskCancelledError and in which frame it went on.
Task<> AwaitChild(TaskScheduler& scheduler, Task<int> child, bool& caught, std::int64_t& frame) {
    try {
        co_await child;
    } catch (const TaskCancelledError&) {
        caught = true;
    }
    frame = scheduler.GetTime().FrameCount();
}

// Waits for `child` to end without taking its outcome, then fails: a fault nobody awaits,
// which the scheduler that resumed this task reports.
Task<> WaitForEndThenFail(TaskScheduler& scheduler, Task<int> child, std::int64_t& frame) {
    co_await WhenEnded(child);
    frame = scheduler.GetTime().FrameCount();
    throw std::runtime_error("after the child");
}

// A task that ends itself with EndCancelled ends as one whose TaskCancelledError escapes: its
// locals unwind, it reads cancelled, it goes no further, and its awaiter resumes in the same
// frame with TaskCancelledError.
TEST_F(TaskEndTest, EndingCancelledEndsTheTaskAsAnEscapingCancellationWould) {
    for (const End end : {End::Throws, End::EndsCancelled}) {
        SCOPED_TRACE(end == End::Throws ? "throws" : "ends cancelled");
        bool destroyed = false;
        bool wentOn = false;
        bool caught = false;
        std::int64_t frame = -1;
        const Task<int> child = EndAfterAFrame(m_Scheduler, end, destroyed, wentOn);
        const Task<> parent = AwaitChild(m_Scheduler, child, caught, frame);
        bool aloneDestroyed = false;
        const Task<int> alone = EndAfterAFrame(m_Scheduler, end, aloneDestroyed, wentOn);
        Step();
        EXPECT_TRUE(child.IsCancelled());
        EXPECT_TRUE(destroyed);
        EXPECT_TRUE(caught);
        EXPECT_TRUE(parent.IsCompleted());
        EXPECT_EQ(frame, Frame());
        EXPECT_TRUE(alone.IsCancelled());
        EXPECT_TRUE(aloneDestroyed);
        EXPECT_FALSE(wentOn);
        EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
    }
}

// WhenEnded resumes the awaiter however the task ends, in the frame it ends, throwing nothing
// of it; the handle tells how it ended. The awaiter stays under the scheduler's watch: its own
// fault, with nobody awaiting it, is reported.
TEST_F(TaskEndTest, WhenEndedWaitsForAnyEndAndRethrowsNothing) {
    int reported = 0;
    m_Scheduler.SetUnobservedErrorHandler([&reported](std::exception_ptr) { ++reported; });
    const struct {
        End end;
        TaskStatus status;
    } cases[] = {{End::Completes, TaskStatus::Completed},
                 {End::Fails, TaskStatus::Faulted},
                 {End::Throws, TaskStatus::Cancelled},
                 {End::EndsCancelled, TaskStatus::Cancelled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        bool destroyed = false;
        bool wentOn = false;
        std::int64_t frame = -1;
        const Task<int> child = EndAfterAFrame(m_Scheduler, c.end, destroyed, wentOn);
        const Task<> waiting = WaitForEndThenFail(m_Scheduler, child, frame);
        const int reportedBefore = reported;
        Step();
        EXPECT_EQ(child.Status(), c.status);
        EXPECT_EQ(frame, Frame());
        EXPECT_TRUE(waiting.IsFaulted());
        EXPECT_EQ(reported, reportedBefore + 1);
    }
}

// Cancelling a task that waits with WhenEnded cancels the task it waits for, as with co_await.
TEST_F(TaskEndTest, CancellingATaskWaitingForAnEndCancelsWhatItWaitsFor) {
    bool destroyed = false;
    bool wentOn = false;
    std::int64_t frame = -1;
    const Task<int> child = EndAfterAFrame(m_Scheduler, End::Completes, destroyed, wentOn);
    const Task<> waiting = WaitForEndThenFail(m_Scheduler, child, frame);
    waiting.Cancel();
    EXPECT_TRUE(waiting.IsCancelled());
    EXPECT_TRUE(child.IsCancelled());
    EXPECT_TRUE(destroyed);
    Step();
    EXPECT_EQ(frame, -1);
}

}  // namespace
}  // namespace riposte::runtime::test
