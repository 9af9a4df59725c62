#include "platform/runtime/tasks/task_scheduler.h"

#include "platform/runtime/core/prefetch.h"

namespace riposte::runtime {

TaskScheduler::TaskScheduler(const Time& time) : m_Time(&time) {
    m_Waits.reserve(INITIAL_CAPACITY);
}

TaskScheduler::~TaskScheduler() {
    // Cancelling the outermost task of each chain destroys the whole chain without resuming
    // any of it; each destroyed wait empties its own slot. No pass may start meanwhile.
    m_Resuming = true;
    for (std::size_t i = 0; i < m_Waits.size(); ++i) {
        if (detail::SchedulerWait* const wait = m_Waits[i]) wait->m_Task->Root().Cancel();
    }
}

void TaskScheduler::ResumeWaiting(const Time& time) {
    if (m_Resuming) return;
    m_Resuming = true;
    m_Time = &time;
    const std::int64_t frame = time.FrameCount();
    // Waits added by resumed tasks land past `count` and wait for the next pass.
    // The waits lie in their tasks' frames, apart on the heap: each is fetched a few ahead.
    constexpr std::size_t AHEAD = 4;
    const std::size_t count = m_Waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) Prefetch(m_Waits[i + AHEAD]);
        detail::SchedulerWait* const wait = m_Waits[i];
        if (wait == nullptr || wait->m_Frame >= frame || !wait->Poll(time)) continue;
        detail::TaskCore& task = *wait->m_Task;
        Remove(*wait);
        task.Resume(this);
    }
    Compact();
    m_Resuming = false;
}

void TaskScheduler::Add(detail::SchedulerWait& wait) {
    wait.m_Frame = m_Time->FrameCount();
    wait.m_Index = m_Waits.size();
    m_Waits.push_back(&wait);
    ++m_WaitingCount;
}

void TaskScheduler::Remove(detail::SchedulerWait& wait) {
    m_Waits[wait.m_Index] = nullptr;
    wait.m_Index = detail::SchedulerWait::NOT_WAITING;
    --m_WaitingCount;
}

void TaskScheduler::Compact() {
    std::size_t kept = 0;
    for (detail::SchedulerWait* const wait : m_Waits) {
        if (wait == nullptr) continue;
        wait->m_Index = kept;
        m_Waits[kept++] = wait;
    }
    m_Waits.resize(kept);
}

void TaskScheduler::ReportUnobservedError(const std::exception_ptr& error) const {
    if (m_UnobservedErrorHandler) m_UnobservedErrorHandler(error);
}

}  // namespace riposte::runtime
