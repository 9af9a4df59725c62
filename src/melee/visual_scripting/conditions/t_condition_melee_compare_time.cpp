/*
 * Compares the time since a guard outcome with a limit; the derived class picks the outcome
 * through LastTime and names it through Outcome.
 */
#include "melee/visual_scripting/conditions/t_condition_melee_compare_time.h"

#include "platform/framework/values/constant_getters.h"

namespace riposte::melee {

TConditionMeleeCompareTime::TConditionMeleeCompareTime()
    : MeleeCharacterCondition(framework::GetSceneObjectSelf::Create()),
      m_Time(framework::GetNumberConstant::Create(1.0)) {}

bool TConditionMeleeCompareTime::Check(const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return false;
    // Both times must be on the same clock for the difference to mean anything.
    const double elapsed = character->CurrentTime() - LastTime(character->GetCombat().GetGuard());
    // Strict: with a limit of 1, 0.4 seconds passes and exactly 1 fails.
    return m_Time.Get(args) > elapsed;
}

std::string TConditionMeleeCompareTime::GetSummary() const {
    return std::string(Outcome()) + " Time of " + CharacterText() + " < " + m_Time.ToString();
}

void TConditionMeleeCompareTime::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterCondition::Fields(visitor);
    visitor.Visit("m_Time", m_Time);
}

}  // namespace riposte::melee
