/*
 * Finds a shield by way of a character's equipped weapons: m_Character and the args give the
 * character, then its weapons are asked in turn until one has a shield.
 */
#include "melee/properties/get_shield_melee.h"

#include "platform/framework/characters/character_of.h"

namespace riposte::melee {

GetShieldMeleeCurrentWeapon::GetShieldMeleeCurrentWeapon()
    : m_Character(framework::GetGameObjectPlayer::Create()) {}

framework::ValueGetter<std::shared_ptr<const framework::IShield>>
GetShieldMeleeCurrentWeapon::Create() {
    return framework::ValueGetter<std::shared_ptr<const framework::IShield>>(
        std::make_unique<GetShieldMeleeCurrentWeapon>());
}

std::shared_ptr<const framework::IShield> GetShieldMeleeCurrentWeapon::Get(
    const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = framework::CharacterOf(m_Character, args);
    if (character == nullptr) return nullptr;
    for (const framework::EquippedWeapon& equipped : character->GetCombat().EquippedWeapons()) {
        // The condition tests the pointer it declares, so a weapon without a shield does not end
        // the search.
        if (std::shared_ptr<const framework::IShield> shield = equipped.Asset()->GetShield()) {
            return shield;
        }
    }
    // Reached when nothing is equipped or no weapon has a shield; the caller gets the same null as
    // for a missing character.
    return nullptr;
}

void GetShieldMeleeCurrentWeapon::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

}  // namespace riposte::melee
