/*
 * Computes when a timed wait ends, on the clock its mode selects.
 */
#include "platform/runtime/tasks/awaitables.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

WaitSecondsAwaiter::WaitSecondsAwaiter(TaskScheduler& scheduler, double seconds, TimeMode mode)
    : SchedulerWait(scheduler), m_End(0.0), m_Mode(mode) {
    if (mode != TimeMode::Game && mode != TimeMode::Unscaled) {
        ThrowOutOfRange("TimeMode", static_cast<long long>(mode));
    }
    // NaN fails the comparison, so like a negative duration it adds 0.0.
    m_End = scheduler.GetTime().Now(mode) + (seconds > 0.0 ? seconds : 0.0);
}

}  // namespace riposte::runtime
