#include "platform/runtime/tasks/task_list.h"

#include <algorithm>
#include <utility>

namespace riposte::runtime {

void TaskList::CancelAll() {
    // Cancelling runs destructors, which may add to this list: work on the tasks taken out.
    const std::vector<TaskBase> tasks = std::exchange(m_Tasks, {});
    // Marked first, so that cancelling one does not resume another with TaskCancelledError.
    for (const TaskBase& task : tasks) {
        if (!task.IsDone()) task.Core()->RequestCancel();
    }
    for (const TaskBase& task : tasks)
        task.Cancel();
}

std::size_t TaskList::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_Tasks.begin(), m_Tasks.end(), [](const TaskBase& task) { return !task.IsDone(); }));
}

void TaskList::Keep(const TaskBase& task) {
    if (task.IsDone()) return;
    if (m_Tasks.size() == m_Tasks.capacity()) {
        std::erase_if(m_Tasks, [](const TaskBase& kept) { return kept.IsDone(); });
    }
    m_Tasks.push_back(task);
}

}  // namespace riposte::runtime
