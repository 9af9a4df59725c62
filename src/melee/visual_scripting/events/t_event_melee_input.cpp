/*
 * Lists the base's character fields, then the key that Accepts compares with each press.
 */
#include "melee/visual_scripting/events/t_event_melee_input.h"

namespace riposte::melee {

void TEventMeleeInput::Fields(runtime::FieldVisitor& visitor) {
    CharacterEvent::Fields(visitor);
    visitor.Visit("m_Key", m_Key);
}

}  // namespace riposte::melee
