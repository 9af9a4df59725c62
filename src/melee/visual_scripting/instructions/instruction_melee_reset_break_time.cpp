/*
 * Script step that clears the last-break time held by the character's guard.
 */
#include "melee/visual_scripting/instructions/instruction_melee_reset_break_time.h"

#include "platform/framework/combat/guard.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeResetBreakTime::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Touches the break time alone; the block and parry times have their own instructions and
        // stay as they are.
        character->GetCombat().GetGuard().SetLastBreakTime(framework::Guard::NO_TIME);
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeResetBreakTime::GetTitle() const {
    return "Reset " + CharacterText() + " Break Time";
}

}  // namespace riposte::melee
