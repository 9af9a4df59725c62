#pragma once

#include <memory>

#include "platform/runtime/tasks/task.h"

namespace riposte::runtime {

// `run` with `owner` kept alive until it ends: for a task that reads an object (an asset's
// instruction list, ...) whose last other owner may let go of it mid-run. A run already done
// is returned as it is.
Task<> KeepAlive(std::shared_ptr<const void> owner, Task<> run);

}  // namespace riposte::runtime
