/*
 * Script step that builds a hit from its own getters and plays the chosen reaction through the
 * melee stance, with no actual strike needed.
 */
#include "melee/visual_scripting/instructions/instruction_melee_react.h"

#include "melee/stance/melee_stance.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/scripting/readable_name.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/to_float.h"

namespace riposte::melee {

// m_Reaction is left null here, so a newly made instruction does nothing when run until a reaction
// is assigned.
InstructionMeleeReact::InstructionMeleeReact()
    : m_Direction(framework::GetDirectionConstant::Create({0.0f, 0.0f, -1.0f})),
      m_Force(framework::GetNumberConstant::Create(0.0)) {}

runtime::Task<> InstructionMeleeReact::Run(framework::ScriptArgs args) const {
    // Tested before any getter is read, so without a reaction neither the character nor the hit
    // values are evaluated.
    if (m_Reaction == nullptr) return runtime::Task<>::Completed();
    framework::CharacterHost* character = GetCharacter(args);
    if (character == nullptr) return runtime::Task<>::Completed();
    runtime::SceneObject* from = m_Attacker.Get(args).Get();
    // Braces evaluate left to right, so the direction is read before the force.
    const framework::HitInput input{m_Direction.Get(args), runtime::ToFloat(m_Force.Get(args))};
    GetStance(*character).PlayReaction(from, input, m_Reaction, true);
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeReact::GetTitle() const {
    // The title can be asked for while no reaction is set, so it makes its own null test.
    const std::string reaction =
        m_Reaction != nullptr ? framework::ReadableName(m_Reaction->Name()) : "(none)";
    return "React " + CharacterText() + " with " + reaction;
}

void InstructionMeleeReact::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Attacker", m_Attacker);
    visitor.Visit("m_Reaction", m_Reaction);
    visitor.Visit("m_Direction", m_Direction);
    visitor.Visit("m_Force", m_Force);
}

}  // namespace riposte::melee
