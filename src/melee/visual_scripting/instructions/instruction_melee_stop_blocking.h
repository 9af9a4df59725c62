#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Stop Blocking", on the character m_Character picks; nothing without a character.
class InstructionMeleeStopBlocking final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Stop Blocking";
    static constexpr std::string_view CATEGORY = "Melee/Defense/Stop Blocking";
    static constexpr std::string_view DESCRIPTION =
        "Attempts to stop blocking with the Melee stance";

    // Lowers the character's guard when it is raised. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Stop Melee blocking on {character}".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
