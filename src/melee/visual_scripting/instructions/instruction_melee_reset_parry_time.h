#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Reset Parry Time", on the character m_Character picks; nothing without a character.
class InstructionMeleeResetParryTime final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Reset Parry Time";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Reset Parry Time";
    static constexpr std::string_view DESCRIPTION =
        "Resets the registered time of the last parried attack";

    // Puts the character's last-parry time back to Guard::NO_TIME, its value at start, so
    // time-since tests read false. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Reset {character} Parry Time".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
