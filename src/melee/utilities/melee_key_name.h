#pragma once

#include <string_view>

#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// The member name of a key ("A" to "H"), as node titles show it. A value outside the members is
// an ArgumentOutOfRangeError.
std::string_view MeleeKeyName(MeleeKey key);

}  // namespace riposte::melee
