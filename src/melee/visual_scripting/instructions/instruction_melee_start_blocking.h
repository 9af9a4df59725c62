#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Start Blocking", on the character m_Character picks; nothing without a character.
class InstructionMeleeStartBlocking final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Start Blocking";
    static constexpr std::string_view CATEGORY = "Melee/Defense/Start Blocking";
    static constexpr std::string_view DESCRIPTION =
        "Attempts to start blocking with the Melee stance";

    // Raises the character's guard; refused while the character is busy, already guarding or has no
    // shield. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Start Melee blocking on {character}".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
