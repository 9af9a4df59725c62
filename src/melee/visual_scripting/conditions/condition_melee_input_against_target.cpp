/*
 * Turns the base's target direction around: with -1, steering straight away from the target
 * passes.
 */
#include "melee/visual_scripting/conditions/condition_melee_input_against_target.h"

namespace riposte::melee {

std::string_view ConditionMeleeInputAgainstTarget::Direction() const { return "Pull from"; }

float ConditionMeleeInputAgainstTarget::DirectionSign() const { return -1.0f; }

}  // namespace riposte::melee
