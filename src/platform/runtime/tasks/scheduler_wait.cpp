/*
 * Puts a wait on its scheduler when the task suspends and takes it off on destruction.
 */
#include "platform/runtime/tasks/scheduler_wait.h"

#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::runtime::detail {

SchedulerWait::~SchedulerWait() {
    if (m_Index != NOT_WAITING) m_Scheduler.Remove(*this);
}

void SchedulerWait::Register(TaskCore& task) {
    m_Task = &task;
    m_Scheduler.Add(*this);
}

}  // namespace riposte::runtime::detail
