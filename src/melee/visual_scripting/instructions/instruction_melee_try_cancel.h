#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Try Cancel Skill", on the character m_Character picks; nothing without a character.
class InstructionMeleeTryCancel final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Try Cancel Skill";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Try Cancel Skill";
    static constexpr std::string_view DESCRIPTION =
        "Attempts to cancel an ongoing Charge, Skill or Reaction being executed by a character";

    // Asks the character's stance to cancel its running attack if it may be cancelled now; the
    // stance keeps the result as LastCancelSuccessful. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Try Cancel Skill on {character}".
    std::string GetTitle() const override;
};

}  // namespace riposte::melee
