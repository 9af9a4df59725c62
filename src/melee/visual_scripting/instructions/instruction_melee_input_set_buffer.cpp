/*
 * Script step that changes the input buffer window on the melee stance of the character resolved
 * at run time.
 */
#include "melee/visual_scripting/instructions/instruction_melee_input_set_buffer.h"

#include "melee/stance/melee_stance.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/to_float.h"

namespace riposte::melee {

InstructionMeleeInputSetBuffer::InstructionMeleeInputSetBuffer()
    : m_BufferWindow(framework::GetNumberConstant::Create(0.5)) {}

runtime::Task<> InstructionMeleeInputSetBuffer::Run(framework::ScriptArgs args) const {
    if (framework::CharacterHost* character = GetCharacter(args)) {
        // The getter yields a double, converted to float for the stance. It is read on each run,
        // and only once a character is found, so without one it is never evaluated.
        GetStance(*character).SetBufferWindow(runtime::ToFloat(m_BufferWindow.Get(args)));
    }
    return runtime::Task<>::Completed();
}

std::string InstructionMeleeInputSetBuffer::GetTitle() const {
    return "Input " + CharacterText() + " Buffer = " + m_BufferWindow.ToString();
}

void InstructionMeleeInputSetBuffer::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_BufferWindow", m_BufferWindow);
}

}  // namespace riposte::melee
