#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/tasks/task.h"

namespace riposte::runtime {

// The routines one owner (a component) runs: kept while they run, cancelled together when the
// owner goes away (the World calls CancelAll when the owner's object is destroyed; destroying
// the list does the same). Finished tasks are forgotten when the list would otherwise grow,
// so nothing is scanned per frame. Pinned.
class TaskList {
public:
    TaskList() = default;
    ~TaskList() { CancelAll(); }
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    // Keeps `task` until it ends or is cancelled, and gives it back.
    template <typename T>
    Task<T> Add(Task<T> task) {
        Keep(task);
        return task;
    }

    // Cancels every kept task and forgets them all. Tasks awaiting one another are all ended
    // without any of them resuming; a task that is running stops at its next co_await.
    void CancelAll();

    // How many kept tasks are still running (counts by looking at each).
    std::size_t RunningCount() const;

private:
    void Keep(const TaskBase& task);

    std::vector<TaskBase> m_Tasks;
};

}  // namespace riposte::runtime
