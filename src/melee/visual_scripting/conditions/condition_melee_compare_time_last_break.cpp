/*
 * Supplies the guard's break time, which the base's Check subtracts from the current time.
 */
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_break.h"

namespace riposte::melee {

double ConditionMeleeCompareTimeLastBreak::LastTime(const framework::Guard& guard) const {
    return guard.LastBreakTime();
}

}  // namespace riposte::melee
