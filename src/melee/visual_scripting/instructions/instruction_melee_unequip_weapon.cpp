/*
 * Takes a melee weapon off a character by handing over the combat part's own unequip task, so
 * whoever awaits the instruction waits for that whole run.
 */
#include "melee/visual_scripting/instructions/instruction_melee_unequip_weapon.h"

#include "melee/properties/get_weapon_melee.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

InstructionMeleeUnequipWeapon::InstructionMeleeUnequipWeapon()
    : m_Weapon(GetWeaponMeleeInstance::Create(nullptr)) {}

runtime::Task<> InstructionMeleeUnequipWeapon::Run(framework::ScriptArgs args) const {
    // The weapon is resolved before the character, so without a melee weapon m_Character is not
    // read at all. A weapon of another kind casts to null and ends the run the same way.
    std::shared_ptr<MeleeWeapon> weapon =
        std::dynamic_pointer_cast<MeleeWeapon>(m_Weapon.Get(args));
    if (weapon == nullptr) return runtime::Task<>::Completed();
    framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return runtime::Task<>::Completed();
    // The combat part keeps the weapon alive for as long as its unequip run lasts.
    return character->GetCombat().Unequip(*weapon);
}

std::string InstructionMeleeUnequipWeapon::GetTitle() const {
    return "Unequip " + m_Weapon.ToString() + " from " + CharacterText();
}

void InstructionMeleeUnequipWeapon::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Weapon", m_Weapon);
}

}  // namespace riposte::melee
