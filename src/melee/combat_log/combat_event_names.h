#pragma once

#include <string_view>

#include "melee/combat_log/combat_event.h"

namespace riposte::melee {

// The lower-case words the log's lines and JSON use for its enumerations ("phase-change",
// "window-closed"). A value outside the members is an ArgumentOutOfRangeError.
std::string_view CombatEventKindName(CombatEventKind kind);
std::string_view PressOutcomeName(PressOutcome outcome);
std::string_view StrikeOutcomeName(StrikeOutcome outcome);

}  // namespace riposte::melee
