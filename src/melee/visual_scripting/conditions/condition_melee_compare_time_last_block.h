#pragma once

#include <string_view>

#include "melee/visual_scripting/conditions/t_condition_melee_compare_time.h"

namespace riposte::melee {

// "Time since Last Block": true while the character's last block is more recent than the limit.
class ConditionMeleeCompareTimeLastBlock final : public TConditionMeleeCompareTime {
public:
    static constexpr std::string_view TITLE = "Time since Last Block";
    static constexpr std::string_view CATEGORY = "Melee/Time since Last Block";

protected:
    std::string_view Outcome() const override { return "Block"; }
    double LastTime(const framework::Guard& guard) const override;
};

}  // namespace riposte::melee
