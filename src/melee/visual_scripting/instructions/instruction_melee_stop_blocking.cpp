/*
 * Lowers the guard reached through the chosen character's combat part, the counterpart of the
 * instruction that raises it, and completes at once.
 */
#include "melee/visual_scripting/instructions/instruction_melee_stop_blocking.h"

#include "platform/framework/combat/guard.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeStopBlocking::Run(framework::ScriptArgs args) const {
    // A null character skips the call, and the task still completes normally.
    if (framework::CharacterHost* character = GetCharacter(args)) {
        character->GetCombat().GetGuard().Lower();
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeStopBlocking::GetTitle() const {
    return "Stop Melee blocking on " + CharacterText();
}

}  // namespace riposte::melee
