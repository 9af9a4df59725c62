#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Unequip Melee Weapon": unequips the melee weapon m_Weapon yields from the character
// m_Character picks and ends when the unequip run does.
class InstructionMeleeUnequipWeapon final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Unequip Melee Weapon";
    static constexpr std::string_view CATEGORY = "Melee/Equip/Unequip Melee Weapon";
    static constexpr std::string_view DESCRIPTION =
        "Unequip a Melee Weapon from the targeted Character if possible";

    // A fixed melee weapon reference holding none.
    InstructionMeleeUnequipWeapon();

    // Reads m_Weapon (only a MeleeWeapon counts), then the character, and waits for the combat
    // part's unequip of the weapon (its unequip run; an error inside ends this task with it).
    // The run keeps the weapon alive until it ends. Ends at once without a melee weapon or a
    // character.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Unequip {weapon} from {character}".
    std::string GetTitle() const override;
    // m_Character, m_Weapon.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The weapon to unequip.
    framework::ValueGetter<std::shared_ptr<framework::Weapon>> m_Weapon;
};

}  // namespace riposte::melee
