/*
 * Keeps the base's target direction as it is: with +1, steering straight at the target passes.
 */
#include "melee/visual_scripting/conditions/condition_melee_input_to_target.h"

namespace riposte::melee {

std::string_view ConditionMeleeInputToTarget::Direction() const { return "Push to"; }

float ConditionMeleeInputToTarget::DirectionSign() const { return 1.0f; }

}  // namespace riposte::melee
