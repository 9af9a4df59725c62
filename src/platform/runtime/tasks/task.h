#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/memory/block_pool.h"
#include "platform/runtime/tasks/task_cancelled_error.h"
#include "platform/runtime/tasks/task_core.h"
#include "platform/runtime/tasks/task_promise.h"

namespace riposte::runtime {

class TaskList;

// A handle to a task of any result type: queries and cancellation. Handles are cheap to copy
// and share one task; the task runs to its end whether or not any handle is kept. A
// default-constructed handle holds no task and reads as completed.
class TaskBase {
public:
    // Running until the task ends, then how it ended.
    TaskStatus Status() const { return m_Core ? m_Core->Status() : TaskStatus::Completed; }
    // True once the task has ended, in any of the three ways.
    bool IsDone() const { return Status() != TaskStatus::Running; }
    // True when the task's body ran to its end.
    bool IsCompleted() const { return Status() == TaskStatus::Completed; }
    // True when an exception ended the task; Error() holds it.
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // True when the task was cancelled, or a TaskCancelledError escaped its body.
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    // The exception that ended a faulted task; null for any other task.
    std::exception_ptr Error() const { return m_Core ? m_Core->Error() : nullptr; }

    // Ends the task if it is suspended: it never resumes, its frame is destroyed at once
    // (locals unwind), the task it awaits is cancelled too and its awaiter, if any, resumes
    // with TaskCancelledError. A task cancelled while it runs stops at its next co_await.
    // Cancelling a task that is done does nothing.
    void Cancel() const {
        if (m_Core) m_Core->Cancel();
    }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<detail::TaskCore> core) : m_Core(std::move(core)) {}

    detail::TaskCore* Core() const { return m_Core.get(); }

private:
    friend class TaskList;
    template <typename T, bool Rethrows>
    friend class detail::TaskAwaiter;

    std::shared_ptr<detail::TaskCore> m_Core;
};

// A coroutine returning T (Task<> for none). Calling the coroutine starts it at once: it runs
// synchronously to its first suspension, then the TaskScheduler or the task it awaits resumes
// it. `co_await task` inside another task continues at once if the task is done, or else in
// the same frame it completes; its error or cancellation is rethrown there.
//
// Clang 14's function sanitizer (-fsanitize=function, part of "undefined") cannot compile a
// coroutine with inline linkage: defined in a header, a class body or a template ("Cannot
// represent a difference across sections"). Define coroutines in .cpp files, or build the
// sanitizer configuration with -fno-sanitize=function.
template <typename T = void>
class Task : public TaskBase {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // No task: reads as completed, without a result.
    Task() = default;

    // A task that has already completed with `value`, for operations that finish at once.
    template <typename U>
    requires std::constructible_from<T, U&&>
    static Task FromResult(U&& value) {
        auto state = MakePooledShared<detail::TaskState<T>>();
        state->SetResult(std::forward<U>(value));
        state->Finish();
        return Task(std::move(state));
    }

    // The value the task returned. Valid for as long as a handle is kept; a task that has not
    // completed has no result (ArgumentError).
    const T& Result() const {
        if (!IsCompleted() || Core() == nullptr) {
            throw ArgumentError("Task::Result: the task has not completed with a result");
        }
        return static_cast<const detail::TaskState<T>&>(*Core()).Result();
    }

private:
    friend class detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : TaskBase(std::move(state)) {}
};

// A coroutine returning nothing; see Task<T>.
template <>
class Task<void> : public TaskBase {
public:
    using promise_type = detail::TaskPromise<void>;
    using ValueType = void;

    // No task: reads as completed.
    Task() = default;

    // A task that has already completed, for operations that finish at once.
    static Task Completed() {
        auto state = MakePooledShared<detail::TaskState<void>>();
        state->Finish();
        return Task(std::move(state));
    }

private:
    friend class detail::TaskPromise<void>;

    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : TaskBase(std::move(state)) {}
};

namespace detail {

inline Task<void> TaskPromise<void>::get_return_object() {
    m_Core->BindFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(std::static_pointer_cast<TaskState<void>>(m_Core));
}

// What `co_await WhenEnded(task)` awaits.
template <typename T>
struct TaskEnd {
    using ValueType = T;
    Task<T> task;
};

// `co_await task` inside a task: keeps the awaited task alive, links the awaiting task as its
// continuation and, if the awaiting task is destroyed while it waits, cancels the awaited one.
// It gives the task's result or rethrows its error or cancellation; without `Rethrows`
// (WhenEnded) it gives nothing and throws nothing of the awaited task.
template <typename T, bool Rethrows>
class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<T> task) : m_Task(std::move(task)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (m_Waiting) Child().AbandonedByAwaiter();
    }

    bool await_ready() const {
        if (m_Task.IsDone()) return true;
        if (Child().HasAwaiter())
            throw ArgumentError("a task can be awaited by one task at a time");
        return false;
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Child().SetAwaiter(awaiting.promise().Core());
        m_Waiting = true;
    }
    std::conditional_t<Rethrows, T, void> await_resume() {
        m_Waiting = false;
        if (m_Task.Core() != nullptr) Child().ReleaseFinishedFrame();
        if constexpr (Rethrows) {
            if (m_Task.IsCancelled()) throw TaskCancelledError();
            if (m_Task.IsFaulted()) std::rethrow_exception(m_Task.Error());
            return ValueOf();
        }
    }

private:
    TaskCore& Child() const { return *m_Task.Core(); }
    T ValueOf() const {
        if constexpr (!std::is_void_v<T>) return m_Task.Result();
    }

    Task<T> m_Task;
    bool m_Waiting = false;
};

}  // namespace detail

// `co_await WhenEnded(task)` inside a task: waits for `task` to end, however it ends, and
// rethrows nothing of it; the awaiting task reads how it ended from its handle (IsCancelled,
// IsFaulted, Error). For a task whose cancellation is an expected end, so that no
// TaskCancelledError is thrown (which allocates). The awaiting task's own cancellation ends it as
// at any co_await.
template <typename T>
detail::TaskEnd<T> WhenEnded(Task<T> task) {
    return {std::move(task)};
}

}  // namespace riposte::runtime
