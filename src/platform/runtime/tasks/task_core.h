#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace riposte::runtime {

class TaskScheduler;

// Where a task stands: still running (started, not finished), or one of the three ways it ends.
enum class TaskStatus { Running = 0, Completed = 1, Faulted = 2, Cancelled = 3 };

namespace detail {

// The state of one task, shared by its coroutine frame and by every Task handle, so that the
// frame's lifetime never depends on a handle: the frame ends itself when the coroutine finishes
// (or is cancelled) and the state lives on while any handle reads it. Single-threaded.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;

    TaskStatus Status() const { return m_Status; }
    bool IsDone() const { return m_Status != TaskStatus::Running; }
    // The exception a faulted task ended with; null otherwise.
    const std::exception_ptr& Error() const { return m_Error; }

    // Ends a suspended task: its frame is destroyed (locals unwind), the task it awaits is
    // cancelled with it, and its awaiter, unless that awaiter is being cancelled too, resumes
    // with TaskCancelledError. A running task stops at its next co_await. No effect once done.
    void Cancel();
    // Ends the task from inside, at a co_await: as Cancel does to a suspended task, except that
    // its awaiter resumes under the scheduler that resumed this task, as it would at its end.
    void CancelFromInside();
    // Marks the task as being cancelled, so that cancelling a task it awaits does not resume it.
    void RequestCancel() { m_CancelRequested = true; }
    bool IsCancelRequested() const { return m_CancelRequested; }

    // The outermost task of the chain of awaiters that ends with this one.
    TaskCore& Root();

    // Frame side, called by the promise. The frame is bound once, right after it is created.
    void BindFrame(std::coroutine_handle<> frame) { m_Frame = frame; }
    void Fail(std::exception_ptr error) { m_Error = std::move(error); }
    void EndCancelled() { m_CancelledByError = true; }
    // The body has finished (or there is none, for a task that completes at once): the status
    // becomes final.
    void Finish();
    // The frame is gone; a frame destroyed before it finished leaves the task cancelled.
    void FrameDestroyed();
    // At the final suspension: true when nobody awaits the task, so that the frame ends at once
    // (reporting a fault to the scheduler that resumed it); false when it hands over.
    bool EndsWithoutAwaiter() const;
    // At the final suspension with an awaiter: that awaiter's frame, to resume in its place.
    std::coroutine_handle<> HandOverToAwaiter();

    // Suspension tracking, done around every co_await inside the task.
    void EnterSuspension() {
        m_Suspended = true;
        m_Resumer = nullptr;
    }
    void LeaveSuspension() { m_Suspended = false; }
    // Resumes the suspended frame; `resumer` is the scheduler whose pass does it, if any.
    void Resume(TaskScheduler* resumer);

    // Awaiting side: one task at a time may await this one.
    bool HasAwaiter() const { return m_Awaiter != nullptr; }
    void SetAwaiter(TaskCore& awaiter) { m_Awaiter = &awaiter; }
    // The awaiter's frame is being destroyed while it waits, or went on without taking the
    // result: forget it, and cancel this task or release its finished frame.
    void AbandonedByAwaiter();
    // Destroys the frame of a finished task that handed over to its awaiter.
    void ReleaseFinishedFrame();

private:
    // Cancel's work on a suspended task; the awaiter, when resumed, resumes under `resumer`.
    void EndSuspended(TaskScheduler* resumer);

    std::coroutine_handle<> m_Frame;
    std::exception_ptr m_Error;
    TaskCore* m_Awaiter = nullptr;
    TaskScheduler* m_Resumer = nullptr;
    TaskStatus m_Status = TaskStatus::Running;
    bool m_Suspended = false;
    bool m_CancelRequested = false;
    bool m_CancelledByError = false;
};

// A task's state together with its result, set when the body returns a value.
template <typename T>
class TaskState : public TaskCore {
public:
    template <typename U>
    void SetResult(U&& value) {
        m_Result.emplace(std::forward<U>(value));
    }
    const T& Result() const { return *m_Result; }

private:
    std::optional<T> m_Result;
};

template <>
class TaskState<void> : public TaskCore {};

}  // namespace detail
}  // namespace riposte::runtime
