#pragma once

#include <exception>

namespace riposte::runtime {

// Thrown at `co_await` in a task whose awaited task was cancelled. A TaskCancelledError that
// escapes a task ends that task cancelled rather than faulted, so cancellation travels up a
// chain of awaiting tasks. Its text is a constant, so throwing one allocates no message.
class TaskCancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

}  // namespace riposte::runtime
