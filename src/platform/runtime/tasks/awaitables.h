#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/runtime/core/time.h"
#include "platform/runtime/tasks/scheduler_wait.h"
#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::runtime {

// `co_await NextFrame(scheduler)`: resumes in the next frame's resumption pass.
class NextFrameAwaiter final : public detail::SchedulerWait {
public:
    explicit NextFrameAwaiter(TaskScheduler& scheduler) : SchedulerWait(scheduler) {}

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

private:
    bool Poll(const Time&) override { return true; }
};

// `co_await WaitSeconds(scheduler, seconds, mode)`: resumes in the first pass whose clock reads
// at least the start plus `seconds`, never in the frame it starts. The start is read from the
// scheduler's clock when the awaiter is made.
class WaitSecondsAwaiter final : public detail::SchedulerWait {
public:
    // Negative or NaN durations wait one frame; a TimeMode that is not a member throws
    // ArgumentOutOfRangeError.
    WaitSecondsAwaiter(TaskScheduler& scheduler, double seconds, TimeMode mode);

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

private:
    bool Poll(const Time& time) override { return time.Now(m_Mode) >= m_End; }

    double m_End;
    TimeMode m_Mode;
};

// `co_await WaitUntil(scheduler, predicate)`: continues at once when the predicate already
// holds, otherwise checks it once a pass from the next frame on. The predicate is kept inside
// the awaiter (no allocation). An exception it throws ends the waiting task with that error.
template <typename Predicate>
class WaitUntilAwaiter final : public detail::SchedulerWait {
public:
    WaitUntilAwaiter(TaskScheduler& scheduler, Predicate predicate)
        : SchedulerWait(scheduler), m_Predicate(std::move(predicate)) {}

    bool await_ready() { return Holds(); }
    void await_resume() const {
        if (m_Error) std::rethrow_exception(m_Error);
    }

private:
    bool Holds() { return static_cast<bool>(std::invoke(m_Predicate)); }
    bool Poll(const Time&) override {
        try {
            return Holds();
        } catch (...) {
            m_Error = std::current_exception();
            return true;
        }
    }

    Predicate m_Predicate;
    std::exception_ptr m_Error;
};

// Waits for the next frame's resumption pass.
inline NextFrameAwaiter NextFrame(TaskScheduler& scheduler) { return NextFrameAwaiter(scheduler); }

// Waits `seconds` of game time (scaled) or unscaled time; at least one frame.
inline WaitSecondsAwaiter WaitSeconds(TaskScheduler& scheduler, double seconds,
                                      TimeMode mode = TimeMode::Game) {
    return WaitSecondsAwaiter(scheduler, seconds, mode);
}

// Waits until `predicate()` is true; no suspension when it already is.
template <typename Predicate>
requires std::predicate < std::decay_t<Predicate>
& > WaitUntilAwaiter<std::decay_t<Predicate>> WaitUntil(TaskScheduler& scheduler,
                                                        Predicate&& predicate) {
    return WaitUntilAwaiter<std::decay_t<Predicate>>(scheduler, std::forward<Predicate>(predicate));
}

}  // namespace riposte::runtime
