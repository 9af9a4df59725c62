/*
 * Script step that clears the last-parry time held by the character's guard.
 */
#include "melee/visual_scripting/instructions/instruction_melee_reset_parry_time.h"

#include "platform/framework/combat/guard.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeResetParryTime::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Touches the parry time alone; the block and break times have their own instructions and
        // stay as they are.
        character->GetCombat().GetGuard().SetLastParryTime(framework::Guard::NO_TIME);
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeResetParryTime::GetTitle() const {
    return "Reset " + CharacterText() + " Parry Time";
}

}  // namespace riposte::melee
