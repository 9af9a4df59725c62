#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/properties/property_get_skill.h"
#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Play Melee Skill": the character m_Character picks plays the skill m_Skill yields, whatever
// it is doing, outside any combo.
class InstructionMeleeSkill final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Play Melee Skill";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Play Melee Skill";
    static constexpr std::string_view DESCRIPTION =
        "Plays a Skill on a Character regardless of the weapon or state";

    // No target, a fixed melee weapon reference and a fixed skill reference, both holding none.
    InstructionMeleeSkill();

    // Reads the character, m_Target (may be none), m_Skill and m_Weapon (only a MeleeWeapon
    // counts, else none), then the stance's PlaySkill(weapon, skill, target): a none target aims
    // at the character's primary target, a none weapon lets no striker take part. Ends at once;
    // nothing without a character or a skill.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Skill {skill} on {character}".
    std::string GetTitle() const override;
    // m_Character, m_Target, m_Weapon, m_Skill.
    void Fields(runtime::FieldVisitor& visitor) override;

    // What the skill aims at (may be none).
    framework::SceneObjectGetter m_Target;
    // The weapon the skill is played with.
    framework::ValueGetter<std::shared_ptr<framework::Weapon>> m_Weapon;
    // The skill to play.
    PropertyGetSkill m_Skill;
};

}  // namespace riposte::melee
