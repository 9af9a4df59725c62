#pragma once

#include <stdexcept>

namespace riposte::runtime {

// Thrown at `co_await` in a task whose awaited task was cancelled. A TaskCancelledError that
// escapes a task ends that task cancelled rather than faulted, so cancellation travels up a
// chain of awaiting tasks.
class TaskCancelledError : public std::runtime_error {
public:
    TaskCancelledError() : std::runtime_error("the task was cancelled") {}
};

}  // namespace riposte::runtime
