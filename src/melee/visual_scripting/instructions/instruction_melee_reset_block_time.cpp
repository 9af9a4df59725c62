/*
 * Script step that clears the last-block time held by the character's guard.
 */
#include "melee/visual_scripting/instructions/instruction_melee_reset_block_time.h"

#include "platform/framework/combat/guard.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeResetBlockTime::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Writes the guard's own NO_TIME marker; without a character nothing is written and the
        // step still completes.
        character->GetCombat().GetGuard().SetLastBlockTime(framework::Guard::NO_TIME);
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeResetBlockTime::GetTitle() const {
    return "Reset " + CharacterText() + " Block Time";
}

}  // namespace riposte::melee
