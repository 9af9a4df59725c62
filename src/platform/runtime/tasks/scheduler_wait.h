#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

#include "platform/runtime/core/time.h"
#include "platform/runtime/tasks/task_core.h"

namespace riposte::runtime {

class TaskScheduler;

namespace detail {

// One task's wait on a TaskScheduler. It lives inside the waiting task's coroutine frame (the
// scheduler only points at it), so waiting allocates nothing; destroying the frame, as
// cancellation does, takes the wait off the scheduler. Pinned: neither copied nor moved.
class SchedulerWait {
public:
    SchedulerWait(const SchedulerWait&) = delete;
    SchedulerWait& operator=(const SchedulerWait&) = delete;

    // Registers the suspended task; it is checked from the next frame's resumption on.
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Register(handle.promise().Core());
    }

protected:
    explicit SchedulerWait(TaskScheduler& scheduler) : m_Scheduler(scheduler) {}
    ~SchedulerWait();

private:
    friend class riposte::runtime::TaskScheduler;

    static constexpr std::size_t NOT_WAITING = static_cast<std::size_t>(-1);

    // True when the task should resume in this resumption pass.
    virtual bool Poll(const Time& time) = 0;
    void Register(TaskCore& task);

    TaskScheduler& m_Scheduler;
    TaskCore* m_Task = nullptr;
    std::int64_t m_Frame = 0;
    std::size_t m_Index = NOT_WAITING;
};

}  // namespace detail
}  // namespace riposte::runtime
