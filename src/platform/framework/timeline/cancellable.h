#pragma once

namespace riposte::framework {

// Anything that can tell a run to stop: a timeline run reads IsCancelled before each frame's
// update and ends cancelled once it reports true. Shared (std::shared_ptr) between whoever
// cancels and the runs that read it.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    // True once the run should stop.
    virtual bool IsCancelled() const = 0;
};

}  // namespace riposte::framework
