/*
 * Reads input on entry and again on each update, after the base state's own step has run.
 */
#include "melee/stance/attacks/states/attack_none.h"

namespace riposte::melee {

void AttackNone::WhenEnter(framework::StateMachine& machine) {
    TAttackState::WhenEnter(machine);
    UpdateInput();
}

void AttackNone::WhenUpdate(framework::StateMachine& machine) {
    TAttackState::WhenUpdate(machine);
    UpdateInput();
}

}  // namespace riposte::melee
