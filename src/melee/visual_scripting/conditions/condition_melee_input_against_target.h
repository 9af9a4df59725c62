#pragma once

#include <string_view>

#include "melee/visual_scripting/conditions/t_condition_melee_input.h"

namespace riposte::melee {

// "Pull from Target": true when the player steers the character away from its target: within
// 90 degrees either side of the direction opposite the target, as seen from the main camera.
class ConditionMeleeInputAgainstTarget final : public TConditionMeleeInput {
public:
    static constexpr std::string_view TITLE = "Pull from Target";
    static constexpr std::string_view CATEGORY = "Input/Pull from Target";

    // "Pull from" and -1.
    std::string_view Direction() const override;
    float DirectionSign() const override;
};

}  // namespace riposte::melee
