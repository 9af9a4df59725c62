#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/core/time.h"
#include "platform/runtime/tasks/scheduler_wait.h"

namespace riposte::runtime {

// Resumes the tasks that wait for frames, seconds or conditions (NextFrame, WaitSeconds,
// WaitUntil). The World owns one and calls ResumeWaiting once a frame, after Update and before
// LateUpdate. Waits started during frame N are checked from frame N + 1's pass on, in the order
// they started, so a task is resumed at most once a pass. Waiting allocates nothing once the
// list has grown to the peak number of waits. Single-threaded; pinned.
class TaskScheduler {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 64;

    // `time` is the clock that new waits read their start from; it must outlive the scheduler
    // (or the next ResumeWaiting, which replaces it).
    explicit TaskScheduler(const Time& time);
    // Cancels every task still waiting here (and the tasks awaiting those): their frames are
    // destroyed without resuming.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The frame's resumption pass: resumes each wait started before this frame whose condition
    // now holds, then keeps `time` as the clock new waits read. A call made from inside a pass
    // does nothing.
    void ResumeWaiting(const Time& time);

    // The clock seen last: the one given to the last ResumeWaiting, or at construction.
    const Time& GetTime() const { return *m_Time; }
    // How many waits are registered and not yet resumed or cancelled.
    std::size_t WaitingCount() const { return m_WaitingCount; }

    // Called when a task that this scheduler resumed ends faulted with no task awaiting it
    // (the error is also kept in the task). The handler must not throw.
    void SetUnobservedErrorHandler(std::function<void(std::exception_ptr)> handler) {
        m_UnobservedErrorHandler = std::move(handler);
    }

private:
    friend class detail::SchedulerWait;
    friend class detail::TaskCore;

    void Add(detail::SchedulerWait& wait);
    void Remove(detail::SchedulerWait& wait);
    // Drops the slots of resumed and cancelled waits, keeping the order of the others.
    void Compact();
    void ReportUnobservedError(const std::exception_ptr& error) const;

    const Time* m_Time;
    std::vector<detail::SchedulerWait*> m_Waits;
    std::size_t m_WaitingCount = 0;
    bool m_Resuming = false;
    std::function<void(std::exception_ptr)> m_UnobservedErrorHandler;
};

}  // namespace riposte::runtime
