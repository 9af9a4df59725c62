#pragma once

#include <string_view>

#include "melee/visual_scripting/conditions/t_condition_melee_compare_time.h"

namespace riposte::melee {

// "Time since Last Parry": true while the character's last parry is more recent than the limit.
class ConditionMeleeCompareTimeLastParry final : public TConditionMeleeCompareTime {
public:
    static constexpr std::string_view TITLE = "Time since Last Parry";
    static constexpr std::string_view CATEGORY = "Melee/Time since Last Parry";

protected:
    std::string_view Outcome() const override { return "Parry"; }
    double LastTime(const framework::Guard& guard) const override;
};

}  // namespace riposte::melee
