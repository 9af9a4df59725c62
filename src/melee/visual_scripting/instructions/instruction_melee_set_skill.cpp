/*
 * Copies a skill between two authored values, with the source read and checked before the
 * destination is touched.
 */
#include "melee/visual_scripting/instructions/instruction_melee_set_skill.h"

#include <memory>

namespace riposte::melee {

runtime::Task<> InstructionMeleeSetSkill::Run(framework::ScriptArgs args) const {
    const std::shared_ptr<Skill> skill = m_Skill.Get(args);
    // A none result cannot be used to clear a variable; the earlier skill stays in it.
    if (skill != nullptr) m_To.Set(skill, args);
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeSetSkill::GetTitle() const {
    return m_To.ToString() + " = " + m_Skill.ToString();
}

void InstructionMeleeSetSkill::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_To", m_To);
    visitor.Visit("m_Skill", m_Skill);
}

}  // namespace riposte::melee
