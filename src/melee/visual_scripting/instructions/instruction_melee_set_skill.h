#pragma once

#include <string>
#include <string_view>

#include "melee/properties/property_get_skill.h"
#include "melee/properties/property_set_skill.h"
#include "platform/framework/scripting/script_instruction.h"

namespace riposte::melee {

// "Set Skill": stores the skill m_Skill yields through m_To, for instance in a variable.
class InstructionMeleeSetSkill final : public framework::ScriptInstruction {
public:
    static constexpr std::string_view TITLE = "Set Skill";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Set Skill";
    static constexpr std::string_view DESCRIPTION = "Sets the Skill value";

    // Reads m_Skill; when it yields a skill, writes it through m_To, both against args; a none
    // skill leaves the destination unchanged. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "{to} = {skill}".
    std::string GetTitle() const override;
    // m_To, m_Skill.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Where the skill goes; SetSkillNone (nowhere) by default.
    PropertySetSkill m_To;
    // The skill stored; a fixed none skill by default.
    PropertyGetSkill m_Skill;
};

}  // namespace riposte::melee
