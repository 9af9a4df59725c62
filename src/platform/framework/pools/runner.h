#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/locations/location_ref.h"
#include "platform/framework/timeline/cancellable.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {

// How a picked runner is set up for one use: the name its object takes, where it stands (the
// empty location leaves it where it is) and what cancels its run (may be null).
struct RunnerConfig {
    std::string name;
    LocationRef location;
    std::shared_ptr<const Cancellable> cancellable;
};

// Base of the component that makes a scene object a pooled runner (RunnerPools): it runs
// something on behalf of a caller that must not run it itself (a shared asset's timeline, say).
// A runner is idle while its object is inactive; the pool activates it for one use and Restore
// puts it back.
class Runner : public runtime::Component {
public:
    // What cancels the current use, from its configuration; null when idle.
    const std::shared_ptr<const Cancellable>& GetCancellable() const { return m_Cancellable; }
    // True while the runner waits in its pool.
    bool IsIdle() const;

    // Returns the runner to its pool after use: its object is deactivated, the token dropped and
    // the runner listed among its pool's idle ones.
    void Restore();

protected:
    Runner() = default;

private:
    friend class RunnerPools;

    // Sets the runner up for one use: names and places its object, keeps the token and
    // activates it.
    void Configure(const RunnerConfig& config);

    std::shared_ptr<const Cancellable> m_Cancellable;
    // The pools that made this runner, its place in its pool's creation order and whether it
    // is on the pool's idle list.
    runtime::Ref<runtime::Component> m_Pools;  // a RunnerPools
    std::int64_t m_Sequence = 0;
    bool m_Listed = false;
};

// A runner holding its own copy of a value of type T, made when the runner was created and
// kept for the runner's life, so runs on different runners share nothing.
template <class T>
class TRunner : public Runner {
public:
    // Takes `value`; a null value is an ArgumentError.
    explicit TRunner(std::unique_ptr<T> value) : m_Value(std::move(value)) {
        if (m_Value == nullptr) throw runtime::ArgumentError("TRunner: the value is null");
    }

    // This runner's copy.
    T& Value() const { return *m_Value; }

private:
    std::unique_ptr<T> m_Value;
};

}  // namespace riposte::framework
