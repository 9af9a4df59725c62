/*
 * Script step that passes an execute press to the melee stance of the character resolved at run
 * time.
 */
#include "melee/visual_scripting/instructions/instruction_melee_input_execute.h"

#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_key_name.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeInputExecute::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Only hands the press over: the task returned below is already complete and does not wait
        // for the stance to consume it.
        GetStance(*character).InputExecute(m_Key);
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeInputExecute::GetTitle() const {
    return "Input Execute[" + std::string(MeleeKeyName(m_Key)) + "] on " + CharacterText();
}

void InstructionMeleeInputExecute::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Key", m_Key);
}

}  // namespace riposte::melee
