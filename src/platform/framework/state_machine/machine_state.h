#pragma once

#include "platform/runtime/events/event.h"

namespace riposte::framework {

class StateMachine;

// One state of a StateMachine. The machine calls the hooks: WhenEnter when the state becomes
// current, WhenUpdate once per machine update while it is current, WhenExit when another change
// leaves it. The base hooks do nothing; derived states call them first. A state holds no link
// to its machine and may serve several machines; it must outlive every machine it is current in.
// Pinned: neither copied nor moved.
class MachineState {
public:
    MachineState(const MachineState&) = delete;
    MachineState& operator=(const MachineState&) = delete;
    virtual ~MachineState() = default;

    // True from the moment the state is entered until it starts exiting.
    bool IsActive() const { return m_IsActive; }

    // Raised after WhenEnter (skipped when that hook already changed the machine's state) and
    // after WhenExit.
    runtime::Event<>& EventEnter() { return m_EventEnter; }
    runtime::Event<>& EventExit() { return m_EventExit; }

protected:
    MachineState() = default;

    // Hooks, each given the machine that calls it.
    virtual void WhenEnter(StateMachine& machine);
    virtual void WhenExit(StateMachine& machine);
    virtual void WhenUpdate(StateMachine& machine);

private:
    friend class StateMachine;

    bool m_IsActive = false;
    runtime::Event<> m_EventEnter;
    runtime::Event<> m_EventExit;
};

}  // namespace riposte::framework
