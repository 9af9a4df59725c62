/*
 * Supplies the guard's block time, which the base's Check subtracts from the current time.
 */
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_block.h"

namespace riposte::melee {

double ConditionMeleeCompareTimeLastBlock::LastTime(const framework::Guard& guard) const {
    return guard.LastBlockTime();
}

}  // namespace riposte::melee
