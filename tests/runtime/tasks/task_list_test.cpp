/*
 * Checks that a TaskList keeps track of running tasks and cancels them on CancelAll or when it is
 * destroyed. Add hands back the task it was given, so a test can still ask how the task ended
 * after the list has dropped it. The tasks wait on the fixture's scheduler and go on only when
 * Step is called.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/tasks/task_cancelled_error.h"
#include "platform/runtime/tasks/task_list.h"
#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {
namespace {

using TaskListTest = TaskFixture;

// Awaits `child`; `resumed` is set if it ever continues, even with TaskCancelledError.
Task<> AwaitAndRecord(Task<std::int64_t> child, bool& resumed) {
    try {
        co_await child;
    } catch (const TaskCancelledError&) {
    }
    resumed = true;
}

// The owner's own routine ends the owner's routines, as destroying its own object would.
Task<> CancelOwnList(TaskScheduler& scheduler, TaskList& list, bool& wentOn) {
    co_await NextFrame(scheduler);
    // This coroutine is itself in `list`, so it is cancelled while running. It gets as far as the
    // next await and is not resumed from there.
    list.CancelAll();
    co_await NextFrame(scheduler);
    wentOn = true;
}

TEST_F(TaskListTest, KeepsRunningTasksAndForgetsFinishedOnes) {
    TaskList list;
    const Task<std::int64_t> kept = list.Add(WaitFrames(m_Scheduler, 1));
    // Already complete when it reaches Add, so the count below is 1, not 2.
    list.Add(WaitFrames(m_Scheduler, 0));
    EXPECT_EQ(list.RunningCount(), 1u);
    Step();
    EXPECT_TRUE(kept.IsCompleted());
    EXPECT_EQ(list.RunningCount(), 0u);
}

TEST_F(TaskListTest, CancelAllEndsTasksAwaitingEachOtherWithoutResumingAny) {
    TaskList list;
    bool resumed = false;
    const Task<std::int64_t> child = list.Add(WaitFrames(m_Scheduler, 2));
    const Task<> parent = list.Add(AwaitAndRecord(child, resumed));
    // Cancelling `child` alone would resume `parent` with TaskCancelledError, which AwaitAndRecord
    // swallows before setting `resumed`. The flag staying false shows that the list ends both
    // without that detour.
    list.CancelAll();
    EXPECT_TRUE(child.IsCancelled());
    EXPECT_TRUE(parent.IsCancelled());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(list.RunningCount(), 0u);
    EXPECT_EQ(m_Scheduler.WaitingCount(), 0u);
}

TEST_F(TaskListTest, DestroyingTheListCancelsItsTasks) {
    std::optional<TaskList> list(std::in_place);
    const Task<std::int64_t> task = list->Add(WaitFrames(m_Scheduler, 2));
    list.reset();
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(TaskListTest, ARoutineEndingItsOwnListStopsAtItsNextAwait) {
    TaskList list;
    bool wentOn = false;
    const Task<> routine = list.Add(CancelOwnList(m_Scheduler, list, wentOn));
    const Task<std::int64_t> other = list.Add(WaitFrames(m_Scheduler, 3));
    // Resumes the routine, whose CancelAll also ends `other`, still two frames short of its end.
    Step();
    EXPECT_TRUE(routine.IsCancelled());
    EXPECT_TRUE(other.IsCancelled());
    Step();
    EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace riposte::runtime::test
