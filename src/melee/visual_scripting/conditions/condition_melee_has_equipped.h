#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "melee/visual_scripting/conditions/melee_character_condition.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Has Equipped Melee": true when the character has the melee weapon m_Weapon yields equipped.
// A weapon that is not a MeleeWeapon, or none, reads false.
class ConditionMeleeHasEquipped final : public MeleeCharacterCondition {
public:
    static constexpr std::string_view TITLE = "Has Equipped Melee";
    static constexpr std::string_view CATEGORY = "Melee/Has Equipped Melee";

    // The player's character; a weapon getter without a kind (it yields none).
    ConditionMeleeHasEquipped();

    bool Check(const framework::ScriptArgs& args) const override;
    // "has {character} Equipped {weapon}".
    std::string GetSummary() const override;
    // m_Character, m_Weapon.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The weapon looked for.
    framework::ValueGetter<std::shared_ptr<framework::Weapon>> m_Weapon;
};

}  // namespace riposte::melee
