/*
 * Raises the guard of the chosen character's combat part and completes without waiting for the
 * block to end.
 */
#include "melee/visual_scripting/instructions/instruction_melee_start_blocking.h"

#include "platform/framework/combat/guard.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeStartBlocking::Run(framework::ScriptArgs args) const {
    // The result of Raise is dropped, so a refused block ends like a successful one.
    if (framework::CharacterHost* character = GetCharacter(args)) {
        (void)character->GetCombat().GetGuard().Raise();
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeStartBlocking::GetTitle() const {
    return "Start Melee blocking on " + CharacterText();
}

}  // namespace riposte::melee
