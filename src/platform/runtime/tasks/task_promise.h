#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/memory/block_pool.h"
#include "platform/runtime/tasks/task_cancelled_error.h"
#include "platform/runtime/tasks/task_core.h"

namespace riposte::runtime {

template <typename T>
class Task;

// What `co_await EndCancelled()` awaits.
struct EndCancelledTag {};

// `co_await EndCancelled()` ends the running task there, cancelled, as a TaskCancelledError
// thrown outside any handler of the task's own would, without the throw (which allocates): its
// locals unwind, the task reads as cancelled, and its awaiter resumes in the same pass with
// TaskCancelledError, as after any cancellation.
inline EndCancelledTag EndCancelled() { return {}; }

namespace detail {

template <typename T, bool Rethrows = true>
class TaskAwaiter;
template <typename T>
struct TaskEnd;

// What a task can co_await directly: an awaiter object (NextFrame, WaitSeconds, WaitUntil,
// or one of the caller's own whose destructor forgets the frame it holds).
template <typename A>
concept Awaiter = requires(A& awaiter) {
    { awaiter.await_ready() } -> std::convertible_to<bool>;
    awaiter.await_resume();
};

template <typename A>
struct IsTask : std::false_type {};
template <typename T>
struct IsTask<Task<T>> : std::true_type {};
template <typename A>
struct IsTaskEnd : std::false_type {};
template <typename T>
struct IsTaskEnd<TaskEnd<T>> : std::true_type {};

// Awaits EndCancelled: the frame is destroyed inside await_suspend, so it never resumes.
struct EndCancelledAwaiter {
    TaskCore& m_Core;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { m_Core.CancelFromInside(); }
    void await_resume() const noexcept {}
};

// Wraps every co_await inside a task so that the task knows when it is suspended (only a
// suspended task can be cancelled at once) and so that a task asked to cancel while it runs
// stops at its next co_await with TaskCancelledError.
template <typename A>
struct TrackedAwaiter {
    A m_Inner;
    TaskCore& m_Core;

    bool await_ready() { return m_Core.IsCancelRequested() || m_Inner.await_ready(); }

    template <typename P>
    auto await_suspend(std::coroutine_handle<P> handle) {
        m_Core.EnterSuspension();
        try {
            return m_Inner.await_suspend(handle);
        } catch (...) {
            m_Core.LeaveSuspension();
            throw;
        }
    }

    decltype(auto) await_resume() {
        m_Core.LeaveSuspension();
        if (m_Core.IsCancelRequested()) throw TaskCancelledError();
        return m_Inner.await_resume();
    }
};

// Ends a task's frame: at once when nobody awaits it, or by resuming its awaiter in its place
// (symmetric transfer), which then releases the finished frame.
struct FinalAwaiter {
    TaskCore& m_Core;

    bool await_ready() const noexcept { return m_Core.EndsWithoutAwaiter(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
        return m_Core.HandOverToAwaiter();
    }
    void await_resume() const noexcept {}
};

// What every task's promise shares: eager start, the shared state, error capture and the
// co_await wrapping. The frame owns one share of the state for as long as it exists. Frames
// (and states) come from the BlockPool's free lists.
class TaskPromiseBase {
public:
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        BlockPool::Release(frame, size);
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept {
        m_Core->Finish();
        return FinalAwaiter{*m_Core};
    }
    void unhandled_exception() noexcept {
        try {
            throw;
        } catch (const TaskCancelledError&) {
            m_Core->EndCancelled();
        } catch (...) {
            m_Core->Fail(std::current_exception());
        }
    }

    // Awaiting a Task awaits its completion, WhenEnded its end (rethrowing nothing of it),
    // EndCancelled ends this task; any other awaiter is used in place.
    template <typename A>
    auto await_transform(A&& awaitable) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (IsTask<Plain>::value) {
            return TrackedAwaiter<TaskAwaiter<typename Plain::ValueType>>{
                TaskAwaiter<typename Plain::ValueType>(std::forward<A>(awaitable)), *m_Core};
        } else if constexpr (IsTaskEnd<Plain>::value) {
            using Awaiter = TaskAwaiter<typename Plain::ValueType, false>;
            return TrackedAwaiter<Awaiter>{Awaiter(std::forward<A>(awaitable).task), *m_Core};
        } else if constexpr (std::is_same_v<Plain, EndCancelledTag>) {
            return EndCancelledAwaiter{*m_Core};
        } else {
            static_assert(Awaiter<Plain>, "a task can co_await a Task or an awaiter object");
            return TrackedAwaiter<std::remove_reference_t<A>&>{awaitable, *m_Core};
        }
    }

    TaskCore& Core() const { return *m_Core; }

protected:
    explicit TaskPromiseBase(std::shared_ptr<TaskCore> core) : m_Core(std::move(core)) {}
    ~TaskPromiseBase() { m_Core->FrameDestroyed(); }

    std::shared_ptr<TaskCore> m_Core;
};

// The promise of Task<T>: keeps the returned value in the shared state.
template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(MakePooledShared<TaskState<T>>()) {}

    Task<T> get_return_object() {
        m_Core->BindFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<TaskState<T>>(m_Core));
    }
    template <typename U>
    requires std::constructible_from<T, U&&>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*m_Core).SetResult(std::forward<U>(value));
    }
};

// The promise of Task<void>.
template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(MakePooledShared<TaskState<void>>()) {}

    Task<void> get_return_object();
    void return_void() const noexcept {}
};

}  // namespace detail
}  // namespace riposte::runtime
