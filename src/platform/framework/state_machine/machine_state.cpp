/*
 * Gives the state hooks empty bodies, so a derived state overrides only those it needs.
 */
#include "platform/framework/state_machine/machine_state.h"

namespace riposte::framework {

void MachineState::WhenEnter(StateMachine& /*machine*/) {}

void MachineState::WhenExit(StateMachine& /*machine*/) {}

void MachineState::WhenUpdate(StateMachine& /*machine*/) {}

}  // namespace riposte::framework
