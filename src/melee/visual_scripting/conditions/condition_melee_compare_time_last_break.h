#pragma once

#include <string_view>

#include "melee/visual_scripting/conditions/t_condition_melee_compare_time.h"

namespace riposte::melee {

// "Time since Last Break": true while the guard was last broken more recently than the limit.
class ConditionMeleeCompareTimeLastBreak final : public TConditionMeleeCompareTime {
public:
    static constexpr std::string_view TITLE = "Time since Last Break";
    static constexpr std::string_view CATEGORY = "Melee/Time since Last Break";

protected:
    std::string_view Outcome() const override { return "Break"; }
    double LastTime(const framework::Guard& guard) const override;
};

}  // namespace riposte::melee
