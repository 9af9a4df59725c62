#pragma once

#include "melee/utilities/attack_records.h"

namespace riposte::melee::test {

// Every phase of a skill at its normal speed.
inline const AttackSpeed UNIT_SPEED(1.0f, 1.0f, 1.0f);

}  // namespace riposte::melee::test
