#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Equip Melee Weapon": equips the melee weapon m_Weapon yields on the character m_Character
// picks, shown by the model m_Model yields, and ends when the equip run does.
class InstructionMeleeEquipWeapon final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Equip Melee Weapon";
    static constexpr std::string_view CATEGORY = "Melee/Equip/Equip Melee Weapon";
    static constexpr std::string_view DESCRIPTION =
        "Equips a Melee Weapon on the targeted Character if possible";

    // A fixed melee weapon reference holding none, and no model.
    InstructionMeleeEquipWeapon();

    // Reads m_Weapon (only a MeleeWeapon counts), then the character, then m_Model (may be
    // none), and returns the combat part's equip of the weapon with that model: the list waits
    // for the weapon's equip run, and an error inside ends this task with it. Ends at once
    // without a melee weapon or a character.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Equip {weapon} on {character}".
    std::string GetTitle() const override;
    // m_Character, m_Weapon, m_Model.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The weapon to equip.
    framework::ValueGetter<std::shared_ptr<framework::Weapon>> m_Weapon;
    // The scene object that shows the weapon (may be none).
    framework::SceneObjectGetter m_Model;
};

}  // namespace riposte::melee
