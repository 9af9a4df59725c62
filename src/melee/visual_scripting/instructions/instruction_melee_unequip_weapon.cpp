#include "melee/visual_scripting/instructions/instruction_melee_unequip_weapon.h"

#include "melee/properties/get_weapon_melee.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

namespace {

// The combat part erases its own entry of the weapon before the unequip run starts, so the run
// holds a reference of its own for as long as the weapon's run may use it.
runtime::Task<> AwaitUnequip(std::shared_ptr<MeleeWeapon> weapon, framework::Combat& combat) {
    co_await combat.Unequip(*weapon);
}

}  // namespace

InstructionMeleeUnequipWeapon::InstructionMeleeUnequipWeapon()
    : m_Weapon(GetWeaponMeleeInstance::Create(nullptr)) {}

runtime::Task<> InstructionMeleeUnequipWeapon::Run(framework::ScriptArgs args) const {
    std::shared_ptr<MeleeWeapon> weapon =
        std::dynamic_pointer_cast<MeleeWeapon>(m_Weapon.Get(args));
    if (weapon == nullptr) return runtime::Task<>::Completed();
    framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return runtime::Task<>::Completed();
    return AwaitUnequip(std::move(weapon), character->GetCombat());
}

std::string InstructionMeleeUnequipWeapon::GetTitle() const {
    return "Unequip " + m_Weapon.ToString() + " from " + CharacterText();
}

void InstructionMeleeUnequipWeapon::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Weapon", m_Weapon);
}

}  // namespace riposte::melee
