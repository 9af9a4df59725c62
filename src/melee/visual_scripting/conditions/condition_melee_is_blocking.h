#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/conditions/melee_character_condition.h"

namespace riposte::melee {

// "Is Blocking": true while the character's guard is raised.
class ConditionMeleeIsBlocking final : public MeleeCharacterCondition {
public:
    static constexpr std::string_view TITLE = "Is Blocking";
    static constexpr std::string_view CATEGORY = "Melee/Is Blocking";

    // The player's character.
    ConditionMeleeIsBlocking();

    bool Check(const framework::ScriptArgs& args) const override;
    // "{character} Blocking".
    std::string GetSummary() const override { return CharacterText() + " Blocking"; }
};

}  // namespace riposte::melee
