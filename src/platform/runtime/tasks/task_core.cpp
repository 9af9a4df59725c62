/*
 * Moves a task from running to its final status and passes control to the task awaiting it. A
 * normal end goes through Finish and then either EndsWithoutAwaiter or HandOverToAwaiter, while
 * cancelling destroys the suspended frame and resumes or cancels the awaiter directly.
 */
#include "platform/runtime/tasks/task_core.h"

#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::runtime::detail {

void TaskCore::Cancel() {
    if (IsDone()) return;
    m_CancelRequested = true;
    if (m_Suspended) EndSuspended(nullptr);
}

void TaskCore::CancelFromInside() {
    m_CancelRequested = true;
    m_Suspended = true;
    EndSuspended(m_Resumer);
}

void TaskCore::EndSuspended(TaskScheduler* resumer) {
    // Destroying the frame drops the frame's share of this state; keep it until we are done.
    const std::shared_ptr<TaskCore> self = shared_from_this();
    TaskCore* const awaiter = std::exchange(m_Awaiter, nullptr);
    m_Frame.destroy();
    if (awaiter == nullptr) return;
    // Resuming an awaiter that is itself being cancelled would run more of its body, so it is
    // ended too.
    if (awaiter->m_CancelRequested) {
        awaiter->Cancel();
    } else {
        awaiter->Resume(resumer);
    }
}

TaskCore& TaskCore::Root() {
    TaskCore* root = this;
    while (root->m_Awaiter != nullptr)
        root = root->m_Awaiter;
    return *root;
}

void TaskCore::Finish() {
    if (m_Error) {
        m_Status = TaskStatus::Faulted;
    } else if (m_CancelledByError) {
        m_Status = TaskStatus::Cancelled;
    } else {
        m_Status = TaskStatus::Completed;
    }
}

void TaskCore::FrameDestroyed() {
    if (m_Status == TaskStatus::Running) m_Status = TaskStatus::Cancelled;
    m_Frame = nullptr;
}

bool TaskCore::EndsWithoutAwaiter() const {
    if (m_Awaiter != nullptr) return false;
    // Without a resumer nothing is reported, and the error stays readable through Error().
    if (m_Status == TaskStatus::Faulted && m_Resumer != nullptr) {
        m_Resumer->ReportUnobservedError(m_Error);
    }
    return true;
}

std::coroutine_handle<> TaskCore::HandOverToAwaiter() {
    TaskCore* const awaiter = std::exchange(m_Awaiter, nullptr);
    // Passing the scheduler on lets a fault that ends the awaiter be reported to it.
    awaiter->m_Resumer = m_Resumer;
    return awaiter->m_Frame;
}

void TaskCore::Resume(TaskScheduler* resumer) {
    m_Resumer = resumer;
    m_Frame.resume();
}

void TaskCore::AbandonedByAwaiter() {
    // Cleared first, so that Cancel below finds no awaiter and does not resume a frame being
    // destroyed.
    m_Awaiter = nullptr;
    if (IsDone()) {
        ReleaseFinishedFrame();
    } else {
        Cancel();
    }
}

void TaskCore::ReleaseFinishedFrame() {
    if (m_Frame) m_Frame.destroy();
}

}  // namespace riposte::runtime::detail
