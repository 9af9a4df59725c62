#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Set Buffer Window": how long a press waits in the input buffer of the character m_Character
// picks; nothing without a character.
class InstructionMeleeInputSetBuffer final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Set Buffer Window";
    static constexpr std::string_view CATEGORY = "Melee/Input/Set Buffer Window";
    static constexpr std::string_view DESCRIPTION =
        "Sets the maximum time for an input to register before it can be executed";

    // A constant window of 0.5 seconds.
    InstructionMeleeInputSetBuffer();

    // The stance's buffer window = m_BufferWindow read against args, in seconds. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Input {character} Buffer = {window}".
    std::string GetTitle() const override;
    // m_Character, m_BufferWindow.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The new window, in seconds.
    framework::ValueGetter<double> m_BufferWindow;
};

}  // namespace riposte::melee
