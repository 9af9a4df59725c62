/*
 * Gives the character instructions their shared steps: visiting the character field, resolving it
 * for a run, and reaching the melee stance.
 */
#include "melee/visual_scripting/instructions/melee_character_instruction.h"

#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_of.h"

namespace riposte::melee {

void MeleeCharacterInstruction::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

framework::CharacterHost* MeleeCharacterInstruction::GetCharacter(
    const framework::ScriptArgs& args) const {
    return framework::CharacterOf(m_Character, args);
}

// Takes a reference, so callers check the result of GetCharacter for null before coming here.
MeleeStance& MeleeCharacterInstruction::GetStance(framework::CharacterHost& character) {
    return character.GetCombat().GetStance<MeleeStance>();
}

}  // namespace riposte::melee
