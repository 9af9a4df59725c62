#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Reset Skill Hits", on the character m_Character picks; nothing without a character.
class InstructionMeleeResetHitsBuffer final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Reset Skill Hits";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Reset Skill Hits";
    static constexpr std::string_view DESCRIPTION = "Resets the hit performed by the ongoing Skill";

    // Lets the character's running skill strike again what it already struck. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Reset {character} Skill Hits".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
