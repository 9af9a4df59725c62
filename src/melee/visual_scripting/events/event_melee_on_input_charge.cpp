/*
 * Ties the shared key-filtered base to the stance's charge input event.
 */
#include "melee/visual_scripting/events/event_melee_on_input_charge.h"

namespace riposte::melee {

EventMeleeOnInputCharge::EventMeleeOnInputCharge()
    : TEventMeleeInput(&MeleeStance::EventInputCharge) {}

}  // namespace riposte::melee
