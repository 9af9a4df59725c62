/*
 * Ties an owner's lifetime to a running task by wrapping both in a coroutine.
 */
#include "platform/runtime/tasks/keep_alive.h"

#include <utility>

namespace riposte::runtime {

namespace {

// The owner parameter lives in the coroutine frame until that is destroyed.
Task<> AwaitHolding(std::shared_ptr<const void> /*owner*/, Task<> run) { co_await std::move(run); }

}  // namespace

Task<> KeepAlive(std::shared_ptr<const void> owner, Task<> run) {
    if (run.IsDone()) return run;
    return AwaitHolding(std::move(owner), std::move(run));
}

}  // namespace riposte::runtime
