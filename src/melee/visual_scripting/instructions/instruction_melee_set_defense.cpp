/*
 * Script step that sets the defense value on the guard of the character resolved at run time.
 */
#include "melee/visual_scripting/instructions/instruction_melee_set_defense.h"

#include "platform/framework/combat/guard.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/to_float.h"

namespace riposte::melee {

// A new instruction holds a constant 99 until another getter is chosen.
InstructionMeleeSetDefense::InstructionMeleeSetDefense()
    : m_Value(framework::GetNumberConstant::Create(99.0)) {}

runtime::Task<> InstructionMeleeSetDefense::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // The value is read on each run, only once a character is found, and converted from the
        // getter's number to float.
        character->GetCombat().GetGuard().SetDefense(runtime::ToFloat(m_Value.Get(args)));
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeSetDefense::GetTitle() const {
    return "Defense of " + CharacterText() + " = " + m_Value.ToString();
}

void InstructionMeleeSetDefense::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Value", m_Value);
}

}  // namespace riposte::melee
