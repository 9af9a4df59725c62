#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Reset Break Time", on the character m_Character picks; nothing without a character.
class InstructionMeleeResetBreakTime final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Reset Break Time";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Reset Break Time";
    static constexpr std::string_view DESCRIPTION =
        "Resets the registered time of the last broken attack";

    // Puts the character's last-break time back to Guard::NO_TIME, its value at start, so
    // time-since tests read false. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Reset {character} Break Time".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
