#pragma once

#include <string>
#include <string_view>

#include "melee/utilities/melee_vocabulary.h"
#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Input Charge": a charge press of m_Key into the input buffer of the character m_Character picks;
// nothing without a character.
class InstructionMeleeInputCharge final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Input Charge";
    static constexpr std::string_view CATEGORY = "Melee/Input/Input Charge";
    static constexpr std::string_view DESCRIPTION =
        "Queues a charging Melee input command on a Character";

    // The stance's InputCharge(m_Key). Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Input Charge[{key}] on {character}".
    std::string GetTitle() const override;
    // m_Character, m_Key.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The key pressed; A by default.
    MeleeKey m_Key = MeleeKey::A;
};

}  // namespace riposte::melee
