/*
 * Reads the outcome of the last cancel from the character's melee stance, which holds it; the
 * condition stores no result, and without a character it is false.
 */
#include "melee/visual_scripting/conditions/condition_melee_was_canceled.h"

#include "melee/stance/melee_stance.h"

namespace riposte::melee {

ConditionMeleeWasCanceled::ConditionMeleeWasCanceled()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool ConditionMeleeWasCanceled::Check(const framework::ScriptArgs& args) const {
    framework::CharacterHost* character = GetCharacter(args);
    return character != nullptr && GetStance(*character).LastCancelSuccessful();
}

}  // namespace riposte::melee
