/*
 * Fills the type registry it is given with nine concrete conditions, each tied to a string name
 * and to ScriptCondition as its base. The shared bases are left out: they serve only to be derived
 * from, and the conditions built on them are registered one by one.
 */
#include "melee/visual_scripting/conditions/condition_types.h"

#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_block.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_break.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_parry.h"
#include "melee/visual_scripting/conditions/condition_melee_has_equipped.h"
#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"
#include "melee/visual_scripting/conditions/condition_melee_input_against_target.h"
#include "melee/visual_scripting/conditions/condition_melee_input_to_target.h"
#include "melee/visual_scripting/conditions/condition_melee_is_blocking.h"
#include "melee/visual_scripting/conditions/condition_melee_was_canceled.h"

namespace riposte::melee {

// A new condition needs both its include above and a Register call here, or this function gives
// the registry no entry for it.
void RegisterConditionTypes(runtime::TypeRegistry& types) {
    using framework::ScriptCondition;
    // The name is a literal, not derived from the type, so renaming the class does not change the
    // registered name.
    types.Register<ConditionMeleeCompareTimeLastBlock, ScriptCondition>(
        "ConditionMeleeCompareTimeLastBlock");
    types.Register<ConditionMeleeCompareTimeLastBreak, ScriptCondition>(
        "ConditionMeleeCompareTimeLastBreak");
    types.Register<ConditionMeleeCompareTimeLastParry, ScriptCondition>(
        "ConditionMeleeCompareTimeLastParry");
    types.Register<ConditionMeleeHasEquipped, ScriptCondition>("ConditionMeleeHasEquipped");
    types.Register<ConditionMeleeInPhase, ScriptCondition>("ConditionMeleeInPhase");
    types.Register<ConditionMeleeIsBlocking, ScriptCondition>("ConditionMeleeIsBlocking");
    types.Register<ConditionMeleeWasCanceled, ScriptCondition>("ConditionMeleeWasCanceled");
    types.Register<ConditionMeleeInputToTarget, ScriptCondition>("ConditionMeleeInputToTarget");
    types.Register<ConditionMeleeInputAgainstTarget, ScriptCondition>(
        "ConditionMeleeInputAgainstTarget");
}

}  // namespace riposte::melee
