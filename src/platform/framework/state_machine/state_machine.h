#pragma once

#include <cstdint>

#include "platform/framework/state_machine/machine_state.h"

namespace riposte::framework {

// A generic state machine: at most one current state, none at first. Its states belong to
// whoever owns the machine (usually a derived machine holding them as members).
//
// Change(next) exits the current state (its active flag cleared, WhenExit, its exit event),
// makes `next` current and enters it (active flag set, WhenEnter, its enter event). Changing to
// the current state exits and re-enters it. Changes are synchronous: one requested from a hook
// takes effect at once, before the request returns, and the change that was running stops
// where it is (an entry whose WhenEnter changed state raises no enter event; a change requested
// from WhenExit replaces the one that was exiting). Pinned: neither copied nor moved.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    // The current state, or nullptr before the first change.
    MachineState* Current() const { return m_Current; }

    // Leaves the current state and enters `next` (see the class comment).
    void Change(MachineState& next);

    // The per-frame update: the current state's WhenUpdate; nothing without a current state.
    void Update();

private:
    MachineState* m_Current = nullptr;
    // Counts changes, so a change can tell that a hook it called made another one.
    std::uint64_t m_Changes = 0;
};

}  // namespace riposte::framework
