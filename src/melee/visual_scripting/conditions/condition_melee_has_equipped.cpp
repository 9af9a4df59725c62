/*
 * Tests whether a character has a chosen melee weapon equipped, resolving the weapon first and the
 * character second.
 */
#include "melee/visual_scripting/conditions/condition_melee_has_equipped.h"

#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

ConditionMeleeHasEquipped::ConditionMeleeHasEquipped()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool ConditionMeleeHasEquipped::Check(const framework::ScriptArgs& args) const {
    const std::shared_ptr<framework::Weapon> weapon = m_Weapon.Get(args);
    // The cast of a null pointer is null too, so an empty getter and a weapon of another type both
    // leave at the next line.
    const auto* melee = dynamic_cast<const MeleeWeapon*>(weapon.get());
    if (melee == nullptr) return false;
    const framework::CharacterHost* character = GetCharacter(args);
    // Matched by the weapon's id, not its address.
    return character != nullptr && character->GetCombat().IsEquipped(melee->Id());
}

std::string ConditionMeleeHasEquipped::GetSummary() const {
    return "has " + CharacterText() + " Equipped " + m_Weapon.ToString();
}

void ConditionMeleeHasEquipped::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterCondition::Fields(visitor);
    visitor.Visit("m_Weapon", m_Weapon);
}

}  // namespace riposte::melee
