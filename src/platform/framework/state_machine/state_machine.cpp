/*
 * Switches states and detects nested changes by comparing a counter value taken at the start with
 * the current one.
 */
#include "platform/framework/state_machine/state_machine.h"

namespace riposte::framework {

void StateMachine::Change(MachineState& next) {
    const std::uint64_t change = ++m_Changes;
    // During WhenExit the flag is already false, so a change requested there skips the exit and
    // enters its state directly.
    if (m_Current != nullptr && m_Current->m_IsActive) {
        MachineState& previous = *m_Current;
        previous.m_IsActive = false;
        previous.WhenExit(*this);
        previous.m_EventExit.Invoke();
        // The nested change has already set m_Current; going on would overwrite it with the older
        // request.
        if (change != m_Changes) return;
    }
    m_Current = &next;
    next.m_IsActive = true;
    next.WhenEnter(*this);
    if (change != m_Changes) return;
    next.m_EventEnter.Invoke();
}

void StateMachine::Update() {
    if (m_Current != nullptr) m_Current->WhenUpdate(*this);
}

}  // namespace riposte::framework
