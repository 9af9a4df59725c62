/*
 * Ties the shared key-filtered base to the stance's execute input event.
 */
#include "melee/visual_scripting/events/event_melee_on_input_execute.h"

namespace riposte::melee {

EventMeleeOnInputExecute::EventMeleeOnInputExecute()
    : TEventMeleeInput(&MeleeStance::EventInputExecute) {}

}  // namespace riposte::melee
