#pragma once

#include <string>

namespace riposte::melee {

// A time as designer messages show it: up to 3 significant digits and the unit, "0.833 s".
std::string SecondsText(float seconds);

}  // namespace riposte::melee
