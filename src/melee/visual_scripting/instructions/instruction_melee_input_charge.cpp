/*
 * Script step that passes a charge press to the melee stance of the character resolved at run
 * time.
 */
#include "melee/visual_scripting/instructions/instruction_melee_input_charge.h"

#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_key_name.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeInputCharge::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // Only hands the press over: the task returned below is already complete and does not wait
        // for the stance to consume it.
        GetStance(*character).InputCharge(m_Key);
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeInputCharge::GetTitle() const {
    return "Input Charge[" + std::string(MeleeKeyName(m_Key)) + "] on " + CharacterText();
}

void InstructionMeleeInputCharge::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Key", m_Key);
}

}  // namespace riposte::melee
