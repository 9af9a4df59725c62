/*
 * Picks a melee weapon out of whatever a character has equipped, telling it from other kinds by
 * the runtime type of the asset.
 */
#include "melee/properties/get_weapon_melee.h"

#include "platform/framework/characters/character_of.h"

namespace riposte::melee {

GetWeaponMeleeCharacter::GetWeaponMeleeCharacter()
    : m_Character(framework::GetSceneObjectSelf::Create()) {}

framework::ValueGetter<std::shared_ptr<framework::Weapon>> GetWeaponMeleeCharacter::Create() {
    return framework::ValueGetter<std::shared_ptr<framework::Weapon>>(
        std::make_unique<GetWeaponMeleeCharacter>());
}

std::shared_ptr<framework::Weapon> GetWeaponMeleeCharacter::Get(
    const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = framework::CharacterOf(m_Character, args);
    if (character == nullptr) return nullptr;
    for (const framework::EquippedWeapon& equipped : character->GetCombat().EquippedWeapons()) {
        // The cast serves only as a type test: it gives null for another kind of weapon and for a
        // null asset, so both are skipped.
        if (dynamic_cast<const MeleeWeapon*>(equipped.Asset().get()) != nullptr) {
            // Returns the shared_ptr from Asset() instead of wrapping the cast's raw pointer,
            // which would start a second owner count and delete the weapon twice.
            return equipped.Asset();
        }
    }
    return nullptr;
}

std::string GetWeaponMeleeCharacter::ToString() const {
    return m_Character.ToString() + " Melee Weapon";
}

void GetWeaponMeleeCharacter::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

}  // namespace riposte::melee
