/*
 * Reads the raised state from the character's guard on each check, so nothing is remembered
 * between checks; without a character the result is false.
 */
#include "melee/visual_scripting/conditions/condition_melee_is_blocking.h"

namespace riposte::melee {

ConditionMeleeIsBlocking::ConditionMeleeIsBlocking()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool ConditionMeleeIsBlocking::Check(const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = GetCharacter(args);
    return character != nullptr && character->GetCombat().GetGuard().IsRaised();
}

}  // namespace riposte::melee
