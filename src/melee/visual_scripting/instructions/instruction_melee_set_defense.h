#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Set Defense": the current points of the defence pool of the character m_Character picks;
// nothing without a character.
class InstructionMeleeSetDefense final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Set Defense";
    static constexpr std::string_view CATEGORY = "Melee/Defense/Set Defense";
    static constexpr std::string_view DESCRIPTION =
        "Sets the current defensive value of a Shield on a Character";
    // The designer's help text of m_Value.
    static constexpr std::string_view VALUE_DESCRIPTION =
        "The new defense value, clamped between 0 and the maximum defense value";

    // A constant value of 99.
    InstructionMeleeSetDefense();

    // The guard's defence = m_Value read against args; the guard keeps it within 0 and its
    // maximum. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Defense of {character} = {value}".
    std::string GetTitle() const override;
    // m_Character, m_Value.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The new defence points.
    framework::ValueGetter<double> m_Value;
};

}  // namespace riposte::melee
