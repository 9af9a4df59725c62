#pragma once

#include <string>
#include <string_view>

#include "melee/utilities/melee_vocabulary.h"
#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

// "Input Execute": a execute press of m_Key into the input buffer of the character m_Character
// picks; nothing without a character.
class InstructionMeleeInputExecute final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Input Execute";
    static constexpr std::string_view CATEGORY = "Melee/Input/Input Execute";
    static constexpr std::string_view DESCRIPTION =
        "Queues an execution Melee input command on a particular Character";

    // The stance's InputExecute(m_Key). Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Input Execute[{key}] on {character}".
    std::string GetTitle() const override;
    // m_Character, m_Key.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The key pressed; A by default.
    MeleeKey m_Key = MeleeKey::A;
};

}  // namespace riposte::melee
