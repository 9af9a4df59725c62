/*
 * Formats a float in a stack buffer, big enough even for "-3.4e+38 s".
 */
#include "melee/utilities/seconds_text.h"

#include <cstdio>

namespace riposte::melee {

std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g s", static_cast<double>(seconds));
    return text;
}

}  // namespace riposte::melee
