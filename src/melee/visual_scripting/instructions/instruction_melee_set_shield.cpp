/*
 * Copies a shield from one authored value to another, reading it first and writing only if it is a
 * melee Shield.
 */
#include "melee/visual_scripting/instructions/instruction_melee_set_shield.h"

#include "melee/shield/shield.h"

namespace riposte::melee {

runtime::Task<> InstructionMeleeSetShield::Run(framework::ScriptArgs args) const {
    const std::shared_ptr<const framework::IShield> shield = m_Shield.Get(args);
    // A shield of another IShield kind fails the cast just as none does, so the destination keeps
    // its old value.
    if (std::dynamic_pointer_cast<const Shield>(shield) != nullptr) m_To.Set(shield, args);
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeSetShield::GetTitle() const {
    return m_To.ToString() + " = " + m_Shield.ToString();
}

void InstructionMeleeSetShield::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_To", m_To);
    visitor.Visit("m_Shield", m_Shield);
}

}  // namespace riposte::melee
