#pragma once

#include <string_view>

#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// The member name of a phase ("Anticipation"). A value outside the members is an
// ArgumentOutOfRangeError.
std::string_view MeleePhaseName(MeleePhase phase);

}  // namespace riposte::melee
