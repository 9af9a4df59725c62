/*
 * Takes both readings through the character: its own clock, narrowed to float, and its world's
 * running frame count.
 */
#include "melee/utilities/melee_clock.h"

#include "platform/runtime/world/world.h"

namespace riposte::melee {

float MeleeTime(const framework::CharacterHost& character) {
    return static_cast<float>(character.CurrentTime());
}

std::int64_t MeleeFrame(const framework::CharacterHost& character) {
    return character.GetWorld().GetTime().FrameCount();
}

}  // namespace riposte::melee
