#pragma once

#include <string_view>

#include "melee/visual_scripting/conditions/t_condition_melee_input.h"

namespace riposte::melee {

// "Push to Target": true when the player steers the character towards its target: within 90
// degrees either side of the target direction, as seen from the main camera.
class ConditionMeleeInputToTarget final : public TConditionMeleeInput {
public:
    static constexpr std::string_view TITLE = "Push to Target";
    static constexpr std::string_view CATEGORY = "Input/Push to Target";

    // "Push to" and +1.
    std::string_view Direction() const override;
    float DirectionSign() const override;
};

}  // namespace riposte::melee
