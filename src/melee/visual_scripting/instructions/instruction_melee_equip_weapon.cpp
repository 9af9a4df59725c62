/*
 * Script step that resolves a weapon, a character and a model in that order, then hands all three
 * to the combat part.
 */
#include "melee/visual_scripting/instructions/instruction_melee_equip_weapon.h"

#include "melee/properties/get_weapon_melee.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

InstructionMeleeEquipWeapon::InstructionMeleeEquipWeapon()
    : m_Weapon(GetWeaponMeleeInstance::Create(nullptr)) {}

runtime::Task<> InstructionMeleeEquipWeapon::Run(framework::ScriptArgs args) const {
    std::shared_ptr<MeleeWeapon> weapon =
        std::dynamic_pointer_cast<MeleeWeapon>(m_Weapon.Get(args));
    // The cast gives null both for an empty getter and for a weapon of another kind, so this one
    // test covers both.
    if (weapon == nullptr) return runtime::Task<>::Completed();
    framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return runtime::Task<>::Completed();
    runtime::SceneObject* model = m_Model.Get(args).Get();
    // The pointer is moved into the call, so weapon must not be relied on afterwards.
    return character->GetCombat().Equip(std::move(weapon), model);
}

std::string InstructionMeleeEquipWeapon::GetTitle() const {
    return "Equip " + m_Weapon.ToString() + " on " + CharacterText();
}

void InstructionMeleeEquipWeapon::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Weapon", m_Weapon);
    visitor.Visit("m_Model", m_Model);
}

}  // namespace riposte::melee
