/*
 * Ties the shared weapon-event base to the combat part's unequip event.
 */
#include "melee/visual_scripting/events/event_melee_unequip_weapon.h"

namespace riposte::melee {

EventMeleeUnequipWeapon::EventMeleeUnequipWeapon()
    : TEventMeleeWeapon(&framework::Combat::EventUnequip) {}

}  // namespace riposte::melee
