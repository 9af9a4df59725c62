/*
 * Script step that clears the hits recorded for the character's running skill.
 */
#include "melee/visual_scripting/instructions/instruction_melee_reset_hits_buffer.h"

#include "melee/stance/melee_stance.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeResetHitsBuffer::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Goes through the melee stance, whereas the block, break and parry resets write to the
        // guard.
        GetStance(*character).ResetHitsBuffer();
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeResetHitsBuffer::GetTitle() const {
    return "Reset " + CharacterText() + " Skill Hits";
}

}  // namespace riposte::melee
