/*
 * Passes a cancel request to the chosen character's melee stance and completes at once.
 */
#include "melee/visual_scripting/instructions/instruction_melee_try_cancel.h"

#include "melee/stance/melee_stance.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeTryCancel::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Whether the cancel succeeded is not reported by this task; the stance holds the answer.
        GetStance(*character).TryToCancel();
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeTryCancel::GetTitle() const {
    return "Try Cancel Skill on " + CharacterText();
}

}  // namespace riposte::melee
