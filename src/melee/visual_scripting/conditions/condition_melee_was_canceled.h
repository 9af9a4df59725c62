#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/conditions/melee_character_condition.h"

namespace riposte::melee {

// "Last Cancel Successful": the result of the character's last attempt to cancel its running
// attack (false before any).
class ConditionMeleeWasCanceled final : public MeleeCharacterCondition {
public:
    static constexpr std::string_view TITLE = "Last Cancel Successful";
    static constexpr std::string_view CATEGORY = "Melee/Last Cancel Successful";

    // The player's character.
    ConditionMeleeWasCanceled();

    // The stance's LastCancelSuccessful (the stance is created on the first request).
    bool Check(const framework::ScriptArgs& args) const override;
    // "last Cancel on {character} was Successful".
    std::string GetSummary() const override {
        return "last Cancel on " + CharacterText() + " was Successful";
    }
};

}  // namespace riposte::melee
