/*
 * Finds the tested character and its melee stance for the derived conditions, whose Check calls
 * GetCharacter first.
 */
#include "melee/visual_scripting/conditions/melee_character_condition.h"

#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_of.h"

namespace riposte::melee {

void MeleeCharacterCondition::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

framework::CharacterHost* MeleeCharacterCondition::GetCharacter(
    const framework::ScriptArgs& args) const {
    return framework::CharacterOf(m_Character, args);
}

// Takes a reference, so callers must rule out a null character before dereferencing it for this
// call.
MeleeStance& MeleeCharacterCondition::GetStance(framework::CharacterHost& character) {
    return character.GetCombat().GetStance<MeleeStance>();
}

}  // namespace riposte::melee
