/*
 * Resolves the character, target, skill and weapon against one set of args, then hands them to the
 * character's stance, which does the playing. The returned task is already complete, so it says
 * nothing about when the skill ends.
 */
#include "melee/visual_scripting/instructions/instruction_melee_skill.h"

#include "melee/properties/get_weapon_melee.h"
#include "melee/stance/melee_stance.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

InstructionMeleeSkill::InstructionMeleeSkill()
    : m_Weapon(GetWeaponMeleeInstance::Create(nullptr)) {}

runtime::Task<> InstructionMeleeSkill::Run(framework::ScriptArgs args) const {
    framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return runtime::Task<>::Completed();
    runtime::SceneObject* target = m_Target.Get(args).Get();
    std::shared_ptr<Skill> skill = m_Skill.Get(args);
    if (skill == nullptr) return runtime::Task<>::Completed();
    // A weapon of another kind becomes null here and, unlike a missing skill, does not stop the
    // play.
    std::shared_ptr<MeleeWeapon> weapon =
        std::dynamic_pointer_cast<MeleeWeapon>(m_Weapon.Get(args));
    GetStance(*character).PlaySkill(std::move(weapon), std::move(skill), target);
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeSkill::GetTitle() const {
    return "Skill " + m_Skill.ToString() + " on " + CharacterText();
}

void InstructionMeleeSkill::Fields(runtime::FieldVisitor& visitor) {
    // The base visits m_Character first, so it precedes this class's own fields.
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Target", m_Target);
    visitor.Visit("m_Weapon", m_Weapon);
    visitor.Visit("m_Skill", m_Skill);
}

}  // namespace riposte::melee
