#pragma once

#include <cstdint>

#include "platform/framework/characters/character_host.h"

namespace riposte::melee {

// Now on the character's clock, as the float seconds every melee time is kept in.
float MeleeTime(const framework::CharacterHost& character);

// The runtime's frame number of the frame the character is running in.
std::int64_t MeleeFrame(const framework::CharacterHost& character);

}  // namespace riposte::melee
