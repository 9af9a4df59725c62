/*
 * Supplies the guard's parry time, which the base's Check subtracts from the current time.
 */
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_parry.h"

namespace riposte::melee {

double ConditionMeleeCompareTimeLastParry::LastTime(const framework::Guard& guard) const {
    return guard.LastParryTime();
}

}  // namespace riposte::melee
